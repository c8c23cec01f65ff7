/*
 * Copies a text byte by byte and writes each byte that the caller's predicate rejects as %XX, so
 * "é" in UTF-8 becomes "%C3%A9".
 */
#include "platform/text/PercentEncoding.h"

#include <fmt/format.h>

namespace wyldra {

namespace {

std::string EncodeAllBut(std::string_view text, bool (*keeps)(unsigned char)) {
  std::string encoded;
  for (const unsigned char byte : text) {
    if (keeps(byte)) {
      encoded += static_cast<char>(byte);
    } else {
      encoded += fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  return EncodeAllBut(text, [](unsigned char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
  });
}

// Keeping "%" makes a second pass harmless, whereas `PercentEncode` would turn "%20" into "%2520".
std::string MakeUrlSafe(std::string_view url) {
  return EncodeAllBut(url, [](unsigned char byte) { return byte > ' ' && byte <= '~'; });
}

}  // namespace wyldra
