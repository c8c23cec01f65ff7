#pragma once

#include <string>
#include <string_view>

namespace wyldra {

/// The MD5 digest as 32 upper-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace wyldra
