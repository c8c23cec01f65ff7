/*
 * Measures the game in a real window, with the sound output of the real program: the frames of the
 * hub, and the memory that 200 scene changes leave behind. The player must be moved into the
 * window before signing in, because that restarts the game.
 */
#include <unistd.h>

#include "bench/Memory.h"
#include "bench/SceneBenchmark.h"
#include "core/SceneNames.h"
#include "desktop/audio/MixerOutput.h"
#include "desktop/render/GlesRenderer.h"
#include "desktop/window/Window.h"
#include "platform/scene/Scenes.h"
#include "support/BattleSteps.h"
#include "support/CatchSteps.h"
#include "support/CollectionSteps.h"
#include "support/HubSteps.h"

namespace wyldra::test {
namespace {

/// Shows each frame in a real window.
class WindowRenderer : public Renderer {
 public:
  void Draw(const DrawList& list) override {
    // Asked for on every frame, so that a change of the window's size reaches the renderer before
    // it draws.
    renderer.SetWindowSize(window.DrawableSize().x, window.DrawableSize().y);
    renderer.Draw(list);
    window.Present();
  }
  Picture Capture(const DrawList& list, int width, int height) override {
    return renderer.Capture(list, width, height);
  }

 private:
  // Declared before the renderer, so that it is built first and destroyed last.
  desktop::Window window;
  GlesRenderer renderer;
};

/// Gives the player the window and the sound of the real program.
void MoveIntoWindow(TestPlayer& player) {
  player.options.renderer = std::make_shared<WindowRenderer>();
  player.options.audio = std::make_shared<desktop::MixerOutput>();
  player.Restart();
}

void ReachHubInWindow(Sandbox& sandbox) {
  MoveIntoWindow(sandbox.player);
  SignInAsGuest(sandbox.player);
}
BENCHMARK_CAPTURE(SceneFrames, HubInWindow, ReachHubInWindow)->Apply(Once);

void ChangeScenes(TestPlayer& player, int times) {
  // The hub comes last, so 20 and 200 changes both end there and the two memory readings compare
  // the same scene.
  constexpr std::array kScenes{kCatchScene, kTrapScene, kPlayScene, kBattleScene, kMainScene};
  for (int done = 0; done < times; ++done) {
    Scenes::Load(kScenes[done % kScenes.size()]);
    // Each scene plays for a second undrawn, then draws three frames, enough to make it load what
    // it shows.
    player.options.draw = false;
    player.Wait(1);
    player.options.draw = true;
    player.Wait(3 * TestPlayer::kFrameSeconds);
    // Empties the frame times, which would otherwise pile up over the changes.
    player.TakeStats();
  }
}

/// The peak is that of the whole process, after sixty pets' portraits, a catch, a battle and the changes.
void MemoryOver200SceneChanges(benchmark::State& state) {
  Sandbox sandbox;
  TestPlayer& player = sandbox.player;
  StartWithPets(sandbox, 60);
  ReachHubInWindow(sandbox);
  player.options.draw = true;
  OpenStorage(player);
  FlingList(player);
  CloseStorage(player);
  EnterCatchScene(player);
  CatchPet(player);
  LeaveCatchScene(player);
  ReachTournaments(player);
  StartMatch(player, Tournament::Power);
  for (int beat = 0; beat < 10; ++beat) PlayBeat(player);

  // Four rounds through the five scenes before the first reading, so that what they load once and
  // keep does not count as growth.
  ChangeScenes(player, 20);
  const double before = ResidentMebibytes(getpid());
  for (auto _ : state) ChangeScenes(player, 200);
  state.counters["peak_MiB"] = PeakMebibytes(getpid());
  state.counters["growth_MiB"] = ResidentMebibytes(getpid()) - before;
}
BENCHMARK(MemoryOver200SceneChanges)->Apply(Once);

}  // namespace
}  // namespace wyldra::test
