#include "platform/text/DateTime.h"

#include <algorithm>
#include <ctime>

namespace wyldra {

namespace {
/// Half of what nanoseconds can count, so that the difference of two moments still fits.
constexpr std::int64_t kReachSeconds = 4'600'000'000;
}  // namespace

std::chrono::seconds UtcOffset(DateTime utc) {
  const std::time_t time = ToUnixSeconds(utc);
  std::tm local{};
  tzset();
  localtime_r(&time, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

DateTime ToLocalTime(DateTime utc) { return utc + UtcOffset(utc); }

std::int64_t ToUnixSeconds(DateTime time) {
  return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

DateTime FromUnixSeconds(std::int64_t seconds) {
  return DateTime(std::chrono::seconds(std::clamp(seconds, -kReachSeconds, kReachSeconds)));
}

double SecondsBetween(DateTime from, DateTime to) { return std::chrono::duration<double>(to - from).count(); }

}  // namespace wyldra
