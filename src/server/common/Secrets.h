#pragma once

#include <string>
#include <string_view>

namespace wyldra::server {

/// Unguessable text of letters, digits, "-" and "_".
std::string RandomText(std::size_t length);

/// What is stored in place of a token.
std::string HashToken(std::string_view token);

/// Argon2id, with its salt and costs in the text.
std::string HashPassword(std::string_view password);
bool PasswordMatches(const std::string& hash, std::string_view password);

/// 32 upper-case hexadecimal digits.
std::string Md5(std::string_view bytes);

/// Equality whose running time does not tell where two texts differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace wyldra::server
