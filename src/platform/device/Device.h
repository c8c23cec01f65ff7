#pragma once

#include <filesystem>

namespace wyldra::Device {

/// A file that ships with the game, such as "icons/gold.svg".
std::filesystem::path AssetPath(const std::filesystem::path& relative);
/// A file that the build made, such as "sounds/bell.wav".
std::filesystem::path GeneratedPath(const std::filesystem::path& relative);

}  // namespace wyldra::Device
