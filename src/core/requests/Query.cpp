/*
 * Builds request addresses step by step: parameters gather in the order they are added, and Url
 * puts the server root and path before them.
 */
#include "core/requests/Query.h"

#include "core/requests/RepositoryBase.h"
#include "core/requests/SystemConfig.h"
#include "core/requests/Until.h"
#include "platform/device/Device.h"
#include "platform/text/Culture.h"
#include "platform/text/PercentEncoding.h"

namespace wyldra {

namespace {

constexpr char urlCreatUserGuest[] = "/Authenticate/CreatedUserGuest";
constexpr std::chrono::hours kLargestTimeZone{12};

}  // namespace

int TimeZoneHours() {
  const std::chrono::seconds offset = UtcOffset(Clock::UtcNow());
  // An offset beyond twelve hours either way counts as none: UTC+13 gives 0, not 12 or 13.
  if (std::chrono::abs(offset) > kLargestTimeZone) return 0;
  // The cast cuts toward zero, so +5:30 gives 5 and -3:30 gives -3.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(offset).count());
}

Query::Value::Value(float value) : text(Culture::Real(value)) {}

Query::Value::Value(double value) : text(Culture::Real(value)) {}

Query& Query::Add(std::string_view key, const Value& value) {
  // Only the first parameter gets the "?". The value goes in unescaped, so free text belongs in
  // AddEscaped.
  parameters.append(parameters.empty() ? "?" : "&").append(key).append("=").append(value.text);
  return *this;
}

Query& Query::AddEscaped(std::string_view key, std::string_view text) {
  return Add(key, PercentEncode(text));
}

Query& Query::AddChecksum(std::string_view key, const std::string& values) {
  // Sign ends each value with a bar, so 7 and "ab" are hashed as "7|ab|" followed by the key;
  // their order changes the result.
  return Add(key, Until::CreateMD5(values + SystemConfig::SecretKey()));
}

std::string Query::Url() const { return RepositoryBase::API_HOST() + path + parameters; }

std::string ChecksumHour() { return Culture::Date(Clock::UtcNow(), "dd/MM/yyyy HH"); }

// The hour enters the checksum but is not a parameter itself. It is read at the call, so build a
// fresh query for a later login.
Query DeviceLoginQuery() {
  const std::string& deviceId = Device::UniqueIdentifier();
  return Query(urlCreatUserGuest)
      .Add("deviceId", deviceId)
      .Sign("checksum", deviceId, ChecksumHour(), RepositoryBase::GAME_TYPE)
      .Add("gameType", RepositoryBase::GAME_TYPE)
      .Add("timeZone", TimeZoneHours());
}

}  // namespace wyldra
