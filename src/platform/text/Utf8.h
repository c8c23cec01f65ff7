#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Every std::string of the game is UTF-8. Malformed bytes read as U+FFFD.
namespace wyldra::utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// In characters, not bytes.
std::size_t Length(std::string_view text);
/// The first `count` characters.
std::string Prefix(std::string_view text, std::size_t count);
/// Each character outside 7-bit ASCII becomes "?".
std::string ToAscii(std::string_view text);

}  // namespace wyldra::utf8
