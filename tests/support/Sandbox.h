#pragma once

#include <nlohmann/json_fwd.hpp>

#include "support/TempFolder.h"
#include "support/TestPlayer.h"

namespace wyldra::test {

/// A new install that plays the same every time: a temporary data folder, the culture en-US, a fixed seed,
/// and the clock at 2026-03-01T12:00:00Z in the time zone UTC.
class Sandbox {
 public:
  explicit Sandbox(desktop::SceneRegistrar registerScenes = scenes::RegisterScenes);

  std::filesystem::path DataDir() const { return folder.path / "data"; }
  /// Changes a private copy of one of the server's world files, such as "starter.json", and restarts the
  /// game.
  void EditWorld(const std::string& file, const std::function<void(nlohmann::json&)>& edit);

 private:
  TempFolder folder;

 public:
  TestPlayer player;
};

}  // namespace wyldra::test
