/*
 * Takes the signing key from the environment or from a file in the data folder, and lets it out
 * only after the same check of length and characters.
 */
#include "server/SigningKey.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "server/common/Files.h"
#include "server/common/Secrets.h"
#include "server/common/Text.h"

namespace wyldra::server {
namespace {

constexpr std::size_t kKeyLength = 336;
constexpr const char* kKeyVariable = "WYLDRA_SIGNING_KEY";

std::string Checked(std::string_view key, const std::string& source) {
  // "|" is barred because Signature puts it between the signed values and the key.
  const auto allowed = [](char letter) { return letter > ' ' && letter <= '~' && letter != '|'; };
  if (key.size() != kKeyLength || !std::ranges::all_of(key, allowed)) {
    throw std::runtime_error(source + " must hold " + std::to_string(kKeyLength) +
                             " printable ASCII characters, none of them a blank or \"|\"");
  }
  return std::string(key);
}

}  // namespace

std::string LoadOrCreateSigningKey(const std::filesystem::path& dataDir) {
  // An empty variable counts as unset.
  if (const char* key = std::getenv(kKeyVariable); key != nullptr && *key != '\0') {
    return Checked(key, kKeyVariable);
  }
  const std::filesystem::path path = dataDir / "signing.key";
  CreatePrivateFile(path, RandomText(kKeyLength));
  // The key returned is what the file holds, not the text passed above.
  const auto content = ReadFile(path);
  if (!content) throw std::runtime_error("cannot read " + path.string());
  return Checked(Trim(*content), path.string());
}

}  // namespace wyldra::server
