#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wyldra::server {

/// Nothing when the path is not a readable file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates the file, and its folder, for the user's eyes only, unless it exists. The file appears whole or
/// not at all, and of two programs that race, both end up with the winner's. Throws std::runtime_error.
void CreatePrivateFile(const std::filesystem::path& path, std::string_view content);

}  // namespace wyldra::server
