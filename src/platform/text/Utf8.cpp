/*
 * Converts between UTF-8 and code points with ICU. The other functions decode first, so they count
 * and cut by code point and never split a byte sequence.
 */
#include "platform/text/Utf8.h"

#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace wyldra::utf8 {

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  for (std::size_t at = 0; at < text.size();) {
    UChar32 character = 0;
    // Moves `at` past the bytes it has read, at least one, so malformed input can't stall the
    // loop.
    U8_NEXT_OR_FFFD(bytes, at, text.size(), character);
    characters += static_cast<char32_t>(character);
  }
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                       static_cast<std::int32_t>(characters.size()))
      .toUTF8String(text);
}

std::size_t Length(std::string_view text) { return Decode(text).size(); }

// A count beyond the end gives the whole text. Malformed bytes come back as an encoded U+FFFD.
std::string Prefix(std::string_view text, std::size_t count) { return Encode(Decode(text).substr(0, count)); }

std::string ToAscii(std::string_view text) {
  std::string ascii;
  for (const char32_t character : Decode(text))
    ascii += character < 0x80 ? static_cast<char>(character) : '?';
  return ascii;
}

}  // namespace wyldra::utf8
