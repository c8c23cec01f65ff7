#pragma once

#include <gmock/gmock.h>

#include "core/player/GamePlayerPrefs.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/data/Settings.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/LocalizedText.h"
#include "support/ScriptedNetwork.h"

namespace wyldra::test {

/// A run with a clock that the test moves, and a network on which the device-id login gives the token "fresh"
/// and everything else an empty OK.
class CoreFixture : public testing::Test {
 protected:
  static constexpr char kLogin[] = "/Authenticate/CreatedUserGuest";

  CoreFixture() {
    runtime.wallClock = [this] { return now; };
    Settings::Current().serverRoot = "http://game.test";
    Settings::Current().signingKey = "KEY";
    ServeNormally();
  }
  ~CoreFixture() override { EXPECT_EQ(runtime.faults, 0); }

  void ServeNormally() {
    network.Restore();
    network.Answer("", R"({"code":"OK"})");
    network.Answer(kLogin, R"({"data":{"result":{"accessToken":"fresh","refreshToken":"spare"}}})");
  }

  void Run(float seconds = 1) {
    constexpr float kFrameSeconds = 0.05f;
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
      network.Deliver({});
      runtime.Frame(kFrameSeconds);
    }
  }

  /// Loads an empty scene of that name.
  void Enter(const std::string& scene) {
    Scenes::Register(scene, [] {});
    Scenes::Load(scene);
    runtime.Frame(0);
  }

  template <class T>
  static T& Make(std::string name = "Object") {
    return GameObject::Create(std::move(name)).Add<T>();
  }

  static ClaimStatusPopup& MakePopup() {
    const auto build = [](GameObject& object) {
      auto& popup = object.Add<ClaimStatusPopup>();
      popup.popUp = object.AddChild("Panel");
      popup.statusClaim = popup.popUp->Add<Text>();
      popup.localize = popup.popUp->Add<LocalizedText>();
    };
    return Instantiate({"Popup", build}).Get<ClaimStatusPopup>();
  }

  /// Empty while the popup is out of sight.
  static std::string Shown(const ClaimStatusPopup& popup) {
    return popup.popUp->localScale.x > 0 ? popup.statusClaim->text : "";
  }

  static GamePlayerPrefs& Prefs() { return GamePlayerPrefs::getInstant(); }

  DateTime now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + std::chrono::hours(9);
  Runtime runtime;
  ScriptedNetwork& network = runtime.Provide<HttpTransport, ScriptedNetwork>();
};

}  // namespace wyldra::test
