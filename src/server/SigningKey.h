#pragma once

#include <filesystem>
#include <string>

namespace wyldra::server {

/// The key that requests are signed with: WYLDRA_SIGNING_KEY, else `signing.key` in the data folder, which
/// the first call generates. Throws std::runtime_error when the key is malformed or cannot be stored.
std::string LoadOrCreateSigningKey(const std::filesystem::path& dataDir);

}  // namespace wyldra::server
