#pragma once

#include <string>
#include <string_view>

namespace wyldra {

/// A text as a query value: every byte but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

/// Encodes only what cannot travel in a URL (blanks, controls, non-ASCII); "%XX" and "+" stay as they are.
std::string MakeUrlSafe(std::string_view url);

}  // namespace wyldra
