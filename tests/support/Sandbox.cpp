/*
 * Fixes what could differ between runs before the player starts, and lets a test change the
 * server's data through a copy in the temporary folder.
 */
#include "support/Sandbox.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/device/Device.h"

namespace wyldra::test {
namespace {

PlayerOptions RepeatableOptions(const std::filesystem::path& dataDir,
                                desktop::SceneRegistrar registerScenes) {
  using namespace std::chrono;
  // This holds for the whole process, and tzset makes the C library take it up.
  setenv("TZ", "UTC", 1);
  tzset();
  return {.flags = {.dataDir = dataDir, .culture = "en-US"},
          .clock = sys_days(2026y / March / 1) + 12h,
          .seed = 1,
          // However busy the machine is, a reply comes in the frame after its request.
          .requestPatience = 30s,
          .registerScenes = std::move(registerScenes)};
}

}  // namespace

// The folder is declared before the player, so its path is there when DataDir is called here.
Sandbox::Sandbox(desktop::SceneRegistrar registerScenes)
    : player(RepeatableOptions(DataDir(), std::move(registerScenes))) {}

void Sandbox::EditWorld(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
  const std::filesystem::path world = folder.path / "world";
  // Copied on the first edit only, so later edits add to the earlier ones.
  if (!std::filesystem::exists(world)) {
    std::filesystem::copy(Device::AssetPath("server"), world, std::filesystem::copy_options::recursive);
    player.options.worldDir = world;
  }
  nlohmann::json data = nlohmann::json::parse(std::ifstream(world / file));
  edit(data);
  std::ofstream(world / file) << data;
  player.Restart();
}

}  // namespace wyldra::test
