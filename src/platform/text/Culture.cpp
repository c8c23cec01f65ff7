/*
 * Writes and reads numbers and dates by conventions that are taken from ICU once per culture tag
 * and then kept. Current reads the setting at every call, so a changed culture applies from the
 * next one. Real numbers are formatted with a point that is then swapped for the culture's
 * separator, and ParseReal swaps it back. Dates need only a separator and a field order, both read
 * off ICU's own numeric pattern. The cache has no lock, so other threads have to use
 * RealFormatter.
 */
#include "platform/text/Culture.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "platform/data/Settings.h"
#include "platform/text/DateParser.h"

namespace wyldra {

namespace {

namespace chrono = std::chrono;

// Few enough digits to hide binary rounding: 0.1 + 0.2 gives "0.3", not "0.30000000000000004".
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string utf8;
  return text.toUTF8String(utf8);
}

/// What ICU knows about one culture. A failed look-up leaves ICU's root conventions.
struct Conventions {
  explicit Conventions(const std::string& tag) {
    UErrorCode status = U_ZERO_ERROR;
    locale = icu::Locale::createCanonical(tag.c_str());
    if (locale.isBogus()) locale = icu::Locale::getRoot();
    // Set before the symbols, formatter and patterns are made, since they take their digits and
    // calendar from the locale.
    locale.setKeywordValue("numbers", "latn", status);
    locale.setKeywordValue("calendar", "gregorian", status);

    decimalSeparator = ToUtf8(icu::DecimalFormatSymbols(locale, status)
                                  .getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3. Aligned grouping also splits
    // four-digit numbers in cultures such as Spanish that would leave them whole.
    grouped = icu::number::NumberFormatter::withLocale(locale)
                  .precision(icu::number::Precision::integer())
                  .roundingMode(UNUM_ROUND_HALFUP)
                  .grouping(UNUM_GROUPING_ON_ALIGNED);

    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    // ICU calls do nothing once the status holds a failure, so this also catches earlier ones and
    // keeps a null generator from being used.
    if (U_FAILURE(status)) return;
    const std::string date = ToUtf8(patterns->getBestPattern(u"yMd", status));
    // A German "d.M.y" gives '.' and DayFirst, "y/M/d" gives YearFirst, and "M/d/y" passes both
    // tests below and stays MonthFirst.
    if (const auto at = date.find_first_of("/.-"); at != date.npos) dateSeparator = date[at];
    if (date.find('d') < date.find('M')) dateOrder = DateOrder::DayFirst;
    if (date.find('y') < date.find('M')) dateOrder = DateOrder::YearFirst;
  }

  icu::Locale locale;
  std::string decimalSeparator;
  icu::number::LocalizedNumberFormatter grouped;
  char dateSeparator = '/';
  DateOrder dateOrder = DateOrder::MonthFirst;
};

const Conventions& Current() {
  static std::map<std::string, Conventions> known;
  const std::string& tag = Settings::Current().culture;
  // Map nodes do not move, so a returned reference stays valid when further cultures are added.
  return known.try_emplace(tag, tag).first->second;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Goes on behind the inserted text, so replacing "." with "." still ends.
  for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string General(double value, int digits, const std::string& separator = Current().decimalSeparator) {
  // Negative zero is written as "0". From 1e15 on, 15 digits no longer suffice and the result
  // turns to "1E+15".
  std::string text = fmt::format("{:.{}G}", value == 0 ? 0.0 : value, digits);
  ReplaceAll(text, ".", separator);
  return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  // Text that is all blanks becomes empty here, and from_chars then refuses it.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  // from_chars takes no plus sign. "+-5" keeps its plus and is refused instead of being read as
  // -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be a number, so "12x" fails, as do "inf", "nan" and values out of range.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string Culture::Real(double value) { return General(value, kDoubleDigits); }

std::string Culture::Real(float value) { return General(value, kFloatDigits); }

std::function<std::string(double)> Culture::RealFormatter() {
  // Handing over the copied separator keeps General's default argument, which calls Current, from
  // being evaluated on the other thread.
  return [separator = Current().decimalSeparator](double value) {
    return General(value, kDoubleDigits, separator);
  };
}

std::string Culture::Grouped(double value) {
  UErrorCode status = U_ZERO_ERROR;
  std::string text = ToUtf8(Current().grouped.formatDouble(value, status).toString(status));
  // Few fonts have the narrow no-break space that French groups with.
  ReplaceAll(text, "\u202f", "\u00a0");
  return text;
}

std::string Culture::Date(DateTime time, std::string_view pattern) {
  // Rounds down even before 1970: one hour earlier is 23:00 on the last day of 1969, not a
  // negative time.
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(time - midnight);
  const std::pair<std::string_view, long> fields[] = {
      {"yyyy", static_cast<int>(date.year())},   {"MM", static_cast<unsigned>(date.month())},
      {"dd", static_cast<unsigned>(date.day())}, {"HH", clock.hours().count()},
      {"mm", clock.minutes().count()},           {"ss", clock.seconds().count()}};

  std::string text(pattern);
  // Pads to the length of the name, so 7 for "MM" gives "07". The inserted digits cannot match a
  // later name.
  for (const auto& [name, value] : fields) ReplaceAll(text, name, fmt::format("{:0{}}", value, name.size()));
  std::ranges::replace(text, '/', Current().dateSeparator);
  return text;
}

std::string Culture::Date(DateTime time) {
  // Indexed by the number of the DateOrder, so both must keep the same order.
  constexpr std::string_view kByOrder[] = {"MM/dd/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss",
                                           "yyyy/MM/dd HH:mm:ss"};
  return Date(time, kByOrder[static_cast<int>(Current().dateOrder)]);
}

std::optional<DateTime> Culture::ParseDate(std::string_view text) {
  return ParseNumericDate(text, Current().dateOrder);
}

std::optional<int> Culture::ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<double> Culture::ParseReal(std::string_view text) {
  std::string plain(text);
  // With a comma as separator, "12,5" and "12.5" both give 12.5, while "1.234,5" ends up with two
  // points and is refused.
  ReplaceAll(plain, Current().decimalSeparator, ".");
  return ParseNumber<double>(plain);
}

std::string Culture::ToLower(std::string_view text) {
  // The locale matters: Turkish lowers "I" to a dotless "ı".
  return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(Current().locale));
}

}  // namespace wyldra
