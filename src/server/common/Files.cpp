/*
 * Reads whole files and creates private ones. CreatePrivateFile writes a draft beside the target
 * and then links it to the final name, so no reader meets a half-written file.
 */
#include "server/common/Files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace wyldra::server {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  // The error_code overload makes a path that cannot be examined count as no file instead of
  // throwing.
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

void CreatePrivateFile(const fs::path& path, std::string_view content) {
  const auto fail = [&](int code) {
    throw std::system_error(code, std::generic_category(), "cannot create " + path.string());
  };
  std::error_code error;
  if (fs::exists(path, error)) return;
  // The result is true only when a folder was made, so one that already existed keeps its
  // permissions.
  if (fs::create_directories(path.parent_path(), error)) {
    fs::permissions(path.parent_path(), fs::perms::owner_all, error);
  }
  if (error) fail(error.value());

  std::string draft = path.string() + ".XXXXXX";
  // The draft shares the target's folder because a hard link cannot cross file systems.
  const int file = mkstemp(draft.data());  // mode 0600
  if (file < 0) fail(errno);
  const bool written =
      content.empty() ||
      (write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0);
  // Unlike a rename, link never replaces an existing file. EEXIST means another program was first,
  // and its file stands.
  const bool placed = written && (link(draft.c_str(), path.c_str()) == 0 || errno == EEXIST);
  // Saved now, since close and unlink may change errno.
  const int code = errno;
  close(file);
  unlink(draft.c_str());
  if (!placed) fail(code);
}

}  // namespace wyldra::server
