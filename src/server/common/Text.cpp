/*
 * Trims, splits, converts and checks text, and parses version numbers. ToAscii and IsPlainText
 * walk UTF-8 through TakeCharacter, which shortens the view it is given by at least one byte, so
 * their loops always end. Trim and Split return views into the caller's text, which has to outlive
 * them.
 */
#include "server/common/Text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace wyldra::server {
namespace {

// Exactly one leading 1 bit, the form 10xxxxxx.
bool IsContinuation(unsigned char byte) { return std::countl_one(byte) == 1; }

/// Takes the first character off a text that is not empty. Nothing when it is not well-formed UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
  // Indexed by a sequence's length in bytes; the first two entries are placeholders, as those
  // lengths return earlier.
  constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};
  const unsigned char lead = text.front();
  // The number of leading 1 bits is the length of the sequence. Zero means ASCII, one is a stray
  // continuation byte, and five or more is not UTF-8.
  const std::size_t length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length >= kSmallestOfLength.size()) return std::nullopt;

  // Keeps the lead byte's payload. For the bytes C3 A9 the length is 2, the mask is 0x1f and the
  // payload is 3; adding the six bits 0x29 gives 0xE9.
  char32_t character = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    // The unexpected byte stays in the text, so the next call starts with it.
    if (text.empty() || !IsContinuation(text.front())) return std::nullopt;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  // Refuses a character written in more bytes than it needs: C0 80 decodes to 0, which is below
  // 0x80.
  if (character < kSmallestOfLength[length] || character > 0x10ffff || surrogate) return std::nullopt;
  return character;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // The rest after the last separator is a piece even when empty, so "a," gives two pieces and an
  // empty text gives one.
  pieces.push_back(text);
  return pieces;
}

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) {
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return upper;
}

std::string ToAscii(std::string_view text) {
  std::string ascii;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text).value_or('?');
    // One output byte per character, with "?" for both non-ASCII and malformed input.
    ascii += character < 0x80 ? static_cast<char>(character) : '?';
  }
  return ascii;
}

bool IsPlainText(std::string_view text) {
  while (!text.empty()) {
    const auto character = TakeCharacter(text);
    // Control characters fail, tabs and line breaks included. An empty text passes.
    if (!character || *character < ' ' || *character == 0x7f) return false;
  }
  return true;
}

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
  // Trailing zeros are dropped at the end, so "1.2.0" and "1.2" both become 1, 2, and "0" becomes
  // an empty list, which sorts before every other version.
  std::vector<int> numbers;
  for (const std::string_view piece : Split(text, '.')) {
    const auto number = ParseNumber<int>(piece);
    if (!number || *number < 0) return std::nullopt;
    numbers.push_back(*number);
  }
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

}  // namespace wyldra::server
