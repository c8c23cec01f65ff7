#pragma once

#include <string>
#include <string_view>

namespace wyldra {

struct Until {
  /// The upper-case hexadecimal MD5 of the text, in which each character outside ASCII counts as "?".
  static std::string CreateMD5(std::string_view input);
};

}  // namespace wyldra
