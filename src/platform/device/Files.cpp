/*
 * Reads files whole and replaces them by way of a draft. WriteFile makes the folder, fills a draft
 * beside the target and renames it over the old file, so a reader finds either the old content or
 * the new. If a step fails once the draft exists, the draft is removed.
 */
#include "platform/device/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace wyldra {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take only part of the bytes or be interrupted by a signal; the loop goes on
    // with the rest.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
  if (!MakePrivateFolder(file.parent_path())) return false;
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;
  // The sync comes before the rename, or a crash could leave the file's name on data that never
  // reached the disk.
  const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
  // Closing is tested first so that the descriptor is released even after a failed write.
  if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

bool MakePrivateFolder(const fs::path& folder) {
  std::error_code error;
  if (folder.empty() || fs::is_directory(folder, error)) return true;
  if (!MakePrivateFolder(folder.parent_path())) return false;
  // The result is not checked, since another process may have made the folder meanwhile; the test
  // below decides.
  mkdir(folder.c_str(), S_IRWXU);
  return fs::is_directory(folder, error);
}

}  // namespace wyldra
