#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "server/http/HttpMessage.h"

namespace wyldra::server {

/// The reply to "/pictures/NAME" when the world's `pictures` folder itself holds such a PNG or JPEG file.
std::optional<HttpReply> ServePicture(const std::filesystem::path& worldDir, std::string_view path);

}  // namespace wyldra::server
