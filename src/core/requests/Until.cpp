/*
 * Reduces the text to ASCII before hashing, so "é" and "ü" hash alike.
 */
#include "core/requests/Until.h"

#include "platform/data/Md5.h"
#include "platform/text/Utf8.h"

namespace wyldra {

std::string Until::CreateMD5(std::string_view input) { return Md5Hex(utf8::ToAscii(input)); }

}  // namespace wyldra
