#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wyldra {

/// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, readable by the user alone, making its folders as needed. False on failure,
/// which leaves the old file as it was.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Makes the folder and its missing parents, private to the user. False when there is no such folder after
/// all.
[[nodiscard]] bool MakePrivateFolder(const std::filesystem::path& folder);

}  // namespace wyldra
