/*
 * Turns a numeric date text into a UTC moment. One regular expression checks the shape and cuts
 * the text into groups, then the first three numbers are assigned to year, month and day, and time
 * and zone are worked in. A text that doesn't fit the pattern gives nullopt; one without a time
 * means midnight, and one without a zone counts as UTC.
 */
#include "platform/text/DateParser.h"

#include <regex>
#include <string>

namespace wyldra {

namespace {

namespace chrono = std::chrono;

/// The matcher recurses on every character, so a hostile text must not reach it.
constexpr std::size_t kMaxLength = 64;
constexpr int kNoon = 12;
/// Checked apart, because chrono keeps only the low byte of a day.
constexpr int kLastDay = 31;

// Numbered like the capturing parentheses in `Pattern`, from left to right; a new one there shifts
// all that follow it.
enum Group {
  kFirst = 1,
  kSecond,
  kThird,
  kHour,
  kMinute,
  kSeconds,
  kFraction,
  kHalf,
  kSign,
  kZoneHour,
  kZoneMinute
};

const std::regex& Pattern() {
  static const std::regex pattern(
      R"(\s*(\d{1,4})[-/.] ?(\d\d?)[-/.] ?(\d{1,4})\.?)"
      R"((?:[T, ]+([01]?\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(?:[.,](\d{1,9})\d*)?)? ?(?:([AP])M)?)?)"
      R"( ?(?:Z|([-+])([01]\d)(?::?([0-5]\d))?)?\s*)");
  return pattern;
}

}  // namespace

std::optional<DateTime> ParseNumericDate(std::string_view text, DateOrder order) {
  std::cmatch match;
  if (text.size() > kMaxLength || !std::regex_match(text.begin(), text.end(), match, Pattern())) {
    return std::nullopt;
  }
  const auto number = [&match](Group group) { return match[group].matched ? std::stoi(match[group]) : 0; };

  const bool yearFirst = match[kFirst].length() == 4;
  // Without a leading four-digit year the third number must have four digits, so "1/2/24" is
  // refused.
  if (!yearFirst && match[kThird].length() != 4) return std::nullopt;
  const bool dayFirst = !yearFirst && order == DateOrder::DayFirst;
  const int month = number(yearFirst || dayFirst ? kSecond : kFirst);
  const int day = number(yearFirst ? kThird : dayFirst ? kFirst : kSecond);
  const auto date = chrono::year(number(yearFirst ? kFirst : kThird)) / month / day;
  if (!date.ok() || day > kLastDay) return std::nullopt;

  int hour = number(kHour);
  // 12 AM gives 12 % 12 = 0, 12 PM gives 0 + 12 = 12 and 1 PM gives 13.
  if (match[kHalf].matched) hour = hour % kNoon + (match[kHalf] == "P" ? kNoon : 0);
  const chrono::minutes zone = chrono::hours(number(kZoneHour)) + chrono::minutes(number(kZoneMinute));
  // The zone is taken off to reach UTC: 10:00+02:00 is 08:00, while 10:00-02:00 is 12:00.
  const chrono::sys_seconds moment = chrono::sys_days(date) + chrono::hours(hour) +
                                     chrono::minutes(number(kMinute)) + chrono::seconds(number(kSeconds)) +
                                     (match[kSign] == "-" ? zone : -zone);

  // Zeros on the right make it nine digits: ".5" becomes 500000000 ns, and no fraction becomes 0.
  std::string nanoseconds = match[kFraction];
  nanoseconds.resize(9, '0');
  return FromUnixSeconds(moment.time_since_epoch().count()) + chrono::nanoseconds(std::stoi(nanoseconds));
}

}  // namespace wyldra
