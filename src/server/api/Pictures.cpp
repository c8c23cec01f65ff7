/*
 * Maps a picture's address to a file in the world folder and gives nothing for all else, which Api
 * then answers as not found.
 */
#include "server/api/Pictures.h"

#include <algorithm>

#include "server/common/Files.h"

namespace wyldra::server {
namespace {

constexpr std::string_view kFolder = "/pictures/";
constexpr std::pair<std::string_view, std::string_view> kTypes[] = {{".png", "image/png"},
                                                                    {".jpg", "image/jpeg"}};

bool IsNameLetter(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
         (letter >= '0' && letter <= '9') || letter == '-' || letter == '_';
}

}  // namespace

std::optional<HttpReply> ServePicture(const std::filesystem::path& worldDir, std::string_view path) {
  if (!path.starts_with(kFolder)) return std::nullopt;
  const std::string_view name = path.substr(kFolder.size());
  // Extensions are matched with their case, so "cat.PNG" is not served.
  for (const auto& [extension, type] : kTypes) {
    // Without "/" or a further "." a name cannot lead out of the folder.
    if (!name.ends_with(extension) ||
        !std::ranges::all_of(name.substr(0, name.size() - extension.size()), IsNameLetter)) {
      // "a.b.png" ends here: its stem "a.b" contains a dot.
      continue;
    }
    // A file that cannot be read falls through to the empty result.
    if (auto content = ReadFile(worldDir / "pictures" / name)) {
      return HttpReply{HttpStatus::Ok, std::string(type), *std::move(content)};
    }
  }
  return std::nullopt;
}

}  // namespace wyldra::server
