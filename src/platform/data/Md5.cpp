/*
 * Hashes bytes with OpenSSL and prints each digest byte as two digits, so that 0x0A gives "0A" and
 * the length stays 32.
 */
#include "platform/data/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace wyldra {

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace wyldra
