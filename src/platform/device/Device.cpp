/*
 * Locates the game's files, keeps the device identifier and opens web pages. Asset and generated
 * paths start at the program's own folder, data and cache paths at the dataDir of Settings. The
 * identifier is read from the data folder or made when first asked for, then held in memory.
 */
#include "platform/device/Device.h"

#include <fmt/format.h>

#include <random>

#include "platform/Log.h"
#include "platform/data/Settings.h"
#include "platform/device/Files.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Browser.h"
#include "platform/text/PercentEncoding.h"

namespace wyldra::Device {

namespace {

const std::filesystem::path& ProgramFolder() {
  // This link leads to the running program, so the paths do not depend on the working directory.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

std::string NewIdentifier() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

std::string LoadOrCreateIdentifier() {
  // With an empty dataDir, DataPath would point into the working directory, so no file is read or
  // written.
  if (Settings::Current().dataDir.empty()) return NewIdentifier();
  const std::filesystem::path file = DataPath("device-id");
  std::string identifier = ReadFile(file).value_or("");
  // Drops the line end that the save below adds. A file that starts with a blank gives an empty
  // text and so a new identifier.
  identifier = identifier.substr(0, identifier.find_first_of(" \r\n"));
  // It goes into queries unescaped.
  if (!identifier.empty() && PercentEncode(identifier) == identifier) return identifier;
  identifier = NewIdentifier();
  if (!WriteFile(file, identifier + "\n")) Log::Error("Cannot save " + file.string());
  return identifier;
}

}  // namespace

std::filesystem::path AssetPath(const std::filesystem::path& relative) {
  return ProgramFolder() / "assets" / relative;
}

std::filesystem::path GeneratedPath(const std::filesystem::path& relative) {
  return ProgramFolder() / "generated" / relative;
}

std::filesystem::path DataPath(const std::filesystem::path& relative) {
  return Settings::Current().dataDir / relative;
}

std::filesystem::path CachePath(const std::filesystem::path& relative) {
  return DataPath("cache") / relative;
}

const std::string& UniqueIdentifier() {
  static PerRun<std::string> identifier;
  if (identifier->empty()) *identifier = LoadOrCreateIdentifier();
  return *identifier;
}

void OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    Log::Error("Not a web address: " + url);
    return;
  }
  Log::Info("Opening " + url);
  // Without a Browser in the Runtime, the address is only logged.
  if (Browser* browser = Runtime::Current().Find<Browser>()) browser->Open(MakeUrlSafe(url));
}

}  // namespace wyldra::Device
