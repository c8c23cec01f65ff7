#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/App.h"
#include "desktop/Flags.h"
#include "platform/ui/UiInspector.h"
#include "scenes/Scenes.h"
#include "support/ScriptedNetwork.h"

namespace wyldra::test {

/// The player could not do what was asked. In a test it ends the test, and says what was on screen.
class PlayerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlayerOptions {
  desktop::Flags flags;
  /// The wall clock at the start. It then moves with the frames and with `Skip`, for the bundled server too.
  DateTime clock = std::chrono::system_clock::now();
  std::optional<std::uint64_t> seed;
  /// Draws every frame, not only the shots.
  bool draw = false;
  /// The real time that a new request gets before the next frame runs.
  std::chrono::milliseconds requestPatience{1000};
  /// Lets the advert handlers finish before each frame. Otherwise they race with it, as in the window.
  bool waitForAdverts = true;
  desktop::SceneRegistrar registerScenes = scenes::RegisterScenes;
  /// In place of the world that ships.
  std::filesystem::path worldDir;
  /// In place of drawing off screen, and of silence.
  std::shared_ptr<Renderer> renderer;
  std::shared_ptr<AudioOutput> audio;
  /// For maintenance or a minimum version.
  std::function<void(server::Options&)> adjustServer;
};

/// Plays the real scenes through the real input path, with no window and as fast as the machine allows.
/// Points are screen pixels from the bottom left, and seconds are game time. Between commands a test may use
/// the game's own classes and lookups directly.
class TestPlayer {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;
  static constexpr float kUsualTimeoutSeconds = 20;

  struct Sighting {
    std::string name;
    Vec2 point;
  };
  struct FrameStats {
    int frames = 0;
    double medianMs = 0;
    double p99Ms = 0;
  };

  /// Starts the game; its first scene is built, and starts with the first frame.
  explicit TestPlayer(PlayerOptions startOptions);

  /// Quits, then starts the game and its server again on the same data folder, with `options` as they are
  /// now.
  void Restart();

  std::string Scene() const;
  std::vector<std::string> Texts() const { return UiInspector::VisibleTexts(); }
  std::vector<UiInspector::ControlInfo> Buttons() const { return UiInspector::ReachableControls(); }
  /// Whether some visible text contains this.
  bool Sees(std::string_view text) const;
  /// Whether a control with that object name or text can be tapped, without scrolling.
  bool CanTap(std::string_view nameOrText) const;
  /// The active objects with that tag or name, unless they are behind the camera.
  std::vector<Sighting> Where(std::string_view tagOrName) const;
  /// Texts that are cut, too small or show a variable unfilled, and controls that are too small.
  std::vector<std::string> Audit() const { return UiInspector::Audit(); }
  /// A PNG of 540 by 960.
  void Shot(const std::filesystem::path& file) const;
  /// The scene, texts and buttons on one line, for failure messages.
  std::string Describe() const;
  /// The oldest active component of that type, which must exist.
  template <class T>
  T& Find() const {
    return *FindByType<T>();
  }

  /// The `index`th control with that object name or text, which must be within reach now.
  void Tap(std::string_view nameOrText, int index = 0);
  /// The same, once the control has appeared and stopped moving.
  void TapWhenReady(std::string_view nameOrText, int index = 0);
  void Touch(Vec2 point);
  void Swipe(Vec2 from, Vec2 to, float seconds);
  /// Two fingers about `centre`, moving `scale` times as far apart in a frame.
  void Pinch(Vec2 centre, float scale);
  /// Replaces the focused field's text, unless it is read-only, and ends the edit.
  void Type(std::string_view text);
  /// Taps the input field, and types.
  void Fill(std::string_view field, std::string_view text);
  /// Presses and releases a key of the desktop's keyboard: "V", "F1", "Backspace".
  void Key(std::string_view name);
  /// Strikes the key of each letter, digit or blank in turn, as a real keyboard does: the key goes to the
  /// phone or the focused field, and so does the character that it types.
  void PressKeys(std::string_view letters);

  /// Each step takes about half a second.
  void Walk(int steps);
  /// Turns the phone further by degrees to the right and upwards.
  void Turn(float yaw, float pitch);
  void SetOffline(bool offline) { app->phone.input.internetReachable = !offline; }
  bool IsOffline() const { return !app->phone.input.internetReachable; }
  void SetTracking(TrackingLoss reason) { app->phone.input.trackingLoss = reason; }
  void Pause() { app->phone.SetPaused(true); }
  bool IsPaused() const { return app->phone.IsPaused(); }
  void Resume();

  void Frame();
  void Wait(float seconds);
  /// These run frames until it is so, and throw when the time is up.
  void WaitUntil(const std::function<bool()>& condition, float timeout = kUsualTimeoutSeconds,
                 std::string_view what = "the condition");
  void WaitForScene(std::string_view name, float timeout = kUsualTimeoutSeconds);
  void WaitForText(std::string_view text, float timeout = kUsualTimeoutSeconds);
  /// Moves the wall clock only.
  void Skip(double seconds);

  /// The server's truth: its reply to a path below "/api", asked with the game's latest access token.
  nlohmann::json AskServer(std::string_view pathAndQuery, std::string method = "GET");
  ScriptedNetwork& Network() { return *network; }
  desktop::HouseAdService& Adverts() { return app->adverts; }

  /// Of the frames since the last call, in real time.
  FrameStats TakeStats();
  /// Callbacks ended by an absent reference or an exception, over all restarts.
  int Faults() const { return earlierFaults + app->runtime.faults; }
  /// "table/key" of each string that was looked up in vain, over all restarts.
  std::vector<std::string> MissingKeys() const;

  PlayerOptions options;

 private:
  void Start();
  void Stroke(Vec2 from, Vec2 to, int frames);

  std::atomic<DateTime::rep> clockTicks;
  const std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
  std::vector<double> frameMs;
  int earlierFaults = 0;
  std::vector<std::string> earlierMissingKeys;
  std::unique_ptr<desktop::App> app;
};

}  // namespace wyldra::test
