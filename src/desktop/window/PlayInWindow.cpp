/*
 * Plays the game in a desktop window: flags become settings, settings build the app on its
 * backends, and a loop then pumps input, advances one frame, presents it and sleeps until the next
 * is due. The window is built first and destroyed last, so its GL context is there for as long as
 * the renderer and the app. The loop ends when the pump reports that the window was closed.
 */
#include "desktop/window/PlayInWindow.h"

#include <chrono>
#include <thread>
#include <utility>

#include "desktop/Flags.h"
#include "desktop/audio/MixerOutput.h"
#include "desktop/render/GlesRenderer.h"
#include "desktop/window/WindowInput.h"
#include "platform/Log.h"
#include "platform/device/Files.h"
#include "platform/net/CurlTransport.h"

namespace wyldra::desktop {
namespace {

using FrameClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr float kFirstHelpSeconds = 7;
/// While the window is minimised or the game is in the background.
constexpr int kIdleFrameRate = 10;

class DesktopBrowser : public Browser {
 public:
  void Open(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error(std::string("No browser: ") + SDL_GetError());
  }
};

bool IsFirstStart(const std::filesystem::path& dataDir) {
  const std::filesystem::path marker = dataDir / "controls-shown";
  // Creating the marker is part of the test: the next start finds it and gives false. If WriteFile
  // gives false the help stays hidden, rather than coming back at every start.
  return !std::filesystem::exists(marker) && WriteFile(marker, "");
}

void Play(const Settings& settings, const SceneRegistrar& registerScenes) {
  const Window window;
  const auto renderer = std::make_shared<GlesRenderer>();
  const Backends backends{renderer, std::make_shared<MixerOutput>(), std::make_shared<CurlTransport>(),
                          std::make_shared<DesktopBrowser>()};
  App app(settings, backends, registerScenes);
  if (IsFirstStart(settings.dataDir)) app.keyboard.ShowHelp(kFirstHelpSeconds);

  WindowInput input(window, app);
  auto lastFrame = FrameClock::now();
  auto due = lastFrame;
  for (bool isFirstFrame = true; input.Pump(); isFirstFrame = false) {
    const auto now = FrameClock::now();
    const bool visible = window.IsVisible();
    const glm::ivec2 size = window.DrawableSize();
    renderer->SetWindowSize(size.x, size.y);
    // The exchange returns the previous frame's time while storing this one. Hidden frames still
    // run, so the game's clock has no gap to jump over later.
    app.Frame(Seconds(now - std::exchange(lastFrame, now)).count(), visible);
    if (visible) window.Present();
    if (isFirstFrame) Log::Info("The window is open");

    const int frameRate = visible && !app.phone.IsPaused() ? app.runtime.targetFrameRate : kIdleFrameRate;
    // Counting from the previous deadline keeps the pace even when a sleep overruns a little. The
    // maximum forgets longer delays: after a 200 ms stall at 60 frames a second the next frame is
    // due at once, with no burst of frames to catch up.
    due =
        std::max(due + std::chrono::ceil<FrameClock::duration>(Seconds(1.f / frameRate)), FrameClock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace

int PlayInWindow(int argc, char** argv, const SceneRegistrar& registerScenes) {
  return RunProgram(argc, argv, "Wyldra, a pet-collecting phone game. F1 shows the controls.", {},
                    [&](const Flags& flags) { Play(LoadSettings(flags), registerScenes); });
}

}  // namespace wyldra::desktop
