#pragma once

#include <filesystem>
#include <string>

namespace wyldra::Device {

/// A file that ships with the game, such as "icons/gold.svg".
std::filesystem::path AssetPath(const std::filesystem::path& relative);
/// A file that the build made, such as "sounds/bell.wav".
std::filesystem::path GeneratedPath(const std::filesystem::path& relative);
/// A place in the writable data folder, and one for files that may be lost. Files.h reads and writes them.
std::filesystem::path DataPath(const std::filesystem::path& relative);
std::filesystem::path CachePath(const std::filesystem::path& relative);

/// The kind of phone that the game runs on, real or simulated.
inline constexpr char kPlatformName[] = "Android";
inline constexpr char kApplicationVersion[] = "1.0.0";

/// Made on first use and kept in the data folder. The server knows a guest by it.
const std::string& UniqueIdentifier();

/// Opens an http or https address in the system browser; any other is refused with an error line.
void OpenUrl(const std::string& url);

}  // namespace wyldra::Device
