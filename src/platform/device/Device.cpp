#include "platform/device/Device.h"

namespace wyldra::Device {

namespace {

const std::filesystem::path& ProgramFolder() {
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

}  // namespace

std::filesystem::path AssetPath(const std::filesystem::path& relative) {
  return ProgramFolder() / "assets" / relative;
}

std::filesystem::path GeneratedPath(const std::filesystem::path& relative) {
  return ProgramFolder() / "generated" / relative;
}

}  // namespace wyldra::Device
