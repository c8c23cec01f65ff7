#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wyldra::server {

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string AsciiUpper(std::string_view text);

/// The text with one "?" for each UTF-8 character outside ASCII.
std::string ToAscii(std::string_view text);

/// Well-formed UTF-8 without control characters.
bool IsPlainText(std::string_view text);

/// The number that the whole text spells, if it spells one that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// The numbers of a version such as "1.2.0", without trailing zeros so that versions compare as lists.
std::optional<std::vector<int>> ParseVersion(std::string_view text);

}  // namespace wyldra::server
