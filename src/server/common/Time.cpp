/*
 * Converts between whole-second UTC moments and text; IsoTime and ParseIsoTime share one pattern,
 * so what the first writes the second reads back.
 */
#include "server/common/Time.h"

#include <array>
#include <ctime>

namespace wyldra::server {
namespace {

constexpr const char* kIsoPattern = "%Y-%m-%dT%H:%M:%SZ";

}  // namespace

std::string FormatTime(Time time, const char* pattern) {
  const std::time_t seconds = time.time_since_epoch().count();
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  std::array<char, 64> text;
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::string IsoTime(Time time) { return FormatTime(time, kIsoPattern); }

std::optional<Time> ParseIsoTime(const std::string& text) {
  std::tm fields{};
  const char* end = strptime(text.c_str(), kIsoPattern, &fields);
  // strptime stops where the pattern ends, so a leftover as in "2026-03-01T12:00:00Zx" is caught
  // only by the look at the next character.
  if (end == nullptr || *end != '\0') return std::nullopt;
  return Time{std::chrono::seconds{timegm(&fields)}};
}

}  // namespace wyldra::server
