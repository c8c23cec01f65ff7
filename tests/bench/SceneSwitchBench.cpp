/*
 * Measures how long the player waits for a scene, and how smoothly the hub under its popup and the
 * race track run afterwards. SceneSwitch loads its scene twice in the same game, to tell the cost
 * of a first visit from that of a return. The guest's sign-in is timed as a whole, from the tap
 * until the hub has a pet in it.
 */
#include "bench/SceneBenchmark.h"
#include "core/SceneNames.h"
#include "platform/scene/Scenes.h"
#include "support/HubSteps.h"

namespace wyldra::test {
namespace {

/// The frame that builds the scene and the first one that shows it.
double SwitchMilliseconds(TestPlayer& player, const char* scene) {
  // Drops the frames gathered so far. With one frame between two calls, the median below is the
  // time of that very frame.
  player.TakeStats();
  Scenes::Load(scene);
  double total = 0;
  for (int frame = 0; frame < 2; ++frame) {
    player.Frame();
    total += player.TakeStats().medianMs;
  }
  return total;
}

void GuestTapToFilledHub(benchmark::State& state) {
  Sandbox sandbox;
  TestPlayer& player = sandbox.player;
  player.options.draw = true;
  player.Wait(0.5f);
  for (auto _ : state) {
    player.Tap("PlayNowButton");
    player.WaitUntil([&] { return player.Scene() == kMainScene && !player.Where("Pet").empty(); });
  }
}
BENCHMARK(GuestTapToFilledHub)->Apply(Once);

void SceneSwitch(benchmark::State& state, const char* scene) {
  Sandbox sandbox;
  TestPlayer& player = sandbox.player;
  player.options.draw = true;
  SignInAsGuest(player);
  player.Wait(0.5f);
  for (auto _ : state) {
    state.counters["first_ms"] = SwitchMilliseconds(player, scene);
    // The loading scene lies between the two visits, so that the second has to build its scene
    // again. Its own time is not kept.
    SwitchMilliseconds(player, kLoadingScene);
    state.counters["again_ms"] = SwitchMilliseconds(player, scene);
  }
}
BENCHMARK_CAPTURE(SceneSwitch, Hub, kMainScene)->Apply(Once);
BENCHMARK_CAPTURE(SceneSwitch, Catch, kCatchScene)->Apply(Once);
BENCHMARK_CAPTURE(SceneSwitch, Traps, kTrapScene)->Apply(Once);
BENCHMARK_CAPTURE(SceneSwitch, Play, kPlayScene)->Apply(Once);
BENCHMARK_CAPTURE(SceneSwitch, Battle, kBattleScene)->Apply(Once);
BENCHMARK_CAPTURE(SceneSwitch, RaceTrack, kRacingScene)->Apply(Once);

void ReachEventPopup(Sandbox& sandbox) {
  sandbox.player.TapWhenReady("PlayNowButton");
  WaitForHub(sandbox.player);
}
BENCHMARK_CAPTURE(SceneFrames, HubUnderPopup, ReachEventPopup)->Apply(Once);

void ReachRaceTrack(Sandbox& sandbox) {
  SignInAsGuest(sandbox.player);
  // The frames that build the track fall into the warm-up of SceneFrames, and so are not counted.
  Scenes::Load(kRacingScene);
}
BENCHMARK_CAPTURE(SceneFrames, RaceTrack, ReachRaceTrack)->Apply(Once);

}  // namespace
}  // namespace wyldra::test
