#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/DateTime.h"

namespace wyldra {

/// Numbers and dates as the device's culture (Settings::culture) writes them; the interface language has no
/// part in it. Digits are always ASCII and the calendar Gregorian, because these texts also go to the server.
class Culture {
 public:
  /// The general format: "12.5" or "12,5", no grouping, up to 15 significant digits (7 for a float).
  static std::string Real(double value);
  static std::string Real(float value);
  /// `Real` for another thread, which must not call this class.
  static std::function<std::string(double)> RealFormatter();
  /// Rounded to a whole number, with group separators: "1,234,568".
  static std::string Grouped(double value);

  /// Replaces yyyy, MM, dd, HH, mm and ss; "/" stands for the culture's date separator.
  static std::string Date(DateTime time, std::string_view pattern);
  /// The general date and time form, which ParseDate reads back.
  static std::string Date(DateTime time);

  /// Reads ISO 8601 or a numeric date in the culture's order, with or without a time. A text with a zone
  /// gives UTC; one without is taken as it stands.
  static std::optional<DateTime> ParseDate(std::string_view text);
  /// Both accept a sign, "+" too, and blanks around the number.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<double> ParseReal(std::string_view text);

  static std::string ToLower(std::string_view text);
};

}  // namespace wyldra
