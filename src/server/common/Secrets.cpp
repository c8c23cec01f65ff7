/*
 * Makes random texts, hashes tokens and passwords and compares secrets, with libsodium for all but
 * MD5, which comes from OpenSSL. Functions that draw random bytes or hash through libsodium call
 * NeedSodium first. Binary digests leave as upper-case hexadecimal through Hex.
 */
#include "server/common/Secrets.h"

#include <openssl/evp.h>
#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>

namespace wyldra::server {
namespace {

constexpr unsigned kPasswordPasses = 2;
// 19 MiB for each hash being computed, so simultaneous sign-ups add up.
constexpr std::size_t kPasswordMemoryBytes = 19 << 20;

void NeedSodium() {
  // The static runs sodium_init once, even with several threads. A failure is remembered, and
  // every later call throws too.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium cannot start");
}

std::string Hex(std::span<const unsigned char> bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  // The high half of the byte comes first: 0xAF gives "A" and then "F".
  for (const unsigned char byte : bytes) text.append({kDigits[byte >> 4], kDigits[byte & 0xf]});
  return text;
}

}  // namespace

std::string RandomText(std::size_t length) {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  // There are 64 letters, so each one stands for exactly 4 of the 256 byte values. A set of 62
  // would favour some letters.
  static_assert(256 % kLetters.size() == 0, "every letter must be equally likely");
  NeedSodium();
  std::string text(length, '\0');
  randombytes_buf(text.data(), text.size());
  // The cast matters where char is signed, since a negative value would give a wrong index.
  for (char& letter : text) letter = kLetters[static_cast<unsigned char>(letter) % kLetters.size()];
  return text;
}

std::string HashToken(std::string_view token) {
  NeedSodium();
  std::array<unsigned char, crypto_generichash_BYTES> hash;
  // No key and no salt, so a token gives the same hash each time and can be matched against a
  // stored one.
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  return Hex(hash);
}

std::string HashPassword(std::string_view password) {
  NeedSodium();
  std::array<char, crypto_pwhash_STRBYTES> hash;
  if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), kPasswordPasses,
                            kPasswordMemoryBytes, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("no memory to hash a password");
  }
  return hash.data();
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
  NeedSodium();
  // Salt and costs are read from the hash itself, so changing the constants above leaves existing
  // hashes valid.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Md5(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
  unsigned size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  return Hex({digest.data(), size});
}

bool SameSecret(std::string_view a, std::string_view b) {
  // sodium_memcmp takes one length for both texts, so the sizes must be equal before it runs.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace wyldra::server
