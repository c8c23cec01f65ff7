#include <unistd.h>

#include "bench/Memory.h"
#include "bench/SceneBenchmark.h"
#include "core/SceneNames.h"
#include "platform/scene/Scenes.h"
#include "support/HubSteps.h"

namespace wyldra::test {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr std::array kScenes{kCatchScene, kTrapScene, kPlayScene, kBattleScene, kMainScene};

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// The frame that builds the scene and the first one that shows it.
double SwitchMilliseconds(TestPlayer& player, const char* scene) {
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
    player.TakeStats();
    const auto start = Stopwatch::now();
    player.Tap("PlayNowButton");
    player.WaitUntil([&] { return player.Scene() == kMainScene && !player.Where("Pet").empty(); });
    state.counters["work_ms"] = MillisecondsSince(start);
    state.counters["frames"] = player.TakeStats().frames;
  }
}
BENCHMARK(GuestTapToFilledHub)->Apply(Once);

void SceneSwitch(benchmark::State& state, const char* scene) {
  Sandbox sandbox;
  TestPlayer& player = sandbox.player;
  SignInAsGuest(player);
  player.options.draw = true;
  player.Wait(0.5f);
  for (auto _ : state) {
    state.counters["first_ms"] = SwitchMilliseconds(player, scene);
    SwitchMilliseconds(player, kLoadingScene);
    state.counters["again_ms"] = SwitchMilliseconds(player, scene);
  }
  player.options.draw = false;
  player.Wait(1);
  player.TakeStats();
  player.Wait(5);
  state.counters["logic_ms"] = player.TakeStats().medianMs;
}
BENCHMARK_CAPTURE(SceneSwitch, Hub, kMainScene)->Apply(Once);
BENCHMARK_CAPTURE(SceneSwitch, Catch, kCatchScene)->Apply(Once);
BENCHMARK_CAPTURE(SceneSwitch, Traps, kTrapScene)->Apply(Once);
BENCHMARK_CAPTURE(SceneSwitch, Play, kPlayScene)->Apply(Once);
BENCHMARK_CAPTURE(SceneSwitch, Battle, kBattleScene)->Apply(Once);

/// Run by itself for a true figure: the process keeps some of what earlier benchmarks used.
void MemoryOver200SceneChanges(benchmark::State& state) {
  Sandbox sandbox;
  TestPlayer& player = sandbox.player;
  SignInAsGuest(player);
  const auto change = [&](int times) {
    for (int done = 0; done < times; ++done) {
      Scenes::Load(kScenes[done % kScenes.size()]);
      player.options.draw = false;
      player.Wait(1);
      player.options.draw = true;
      player.Frame();
      player.TakeStats();
    }
  };
  change(20);
  const double before = ResidentMebibytes(getpid());
  for (auto _ : state) change(200);
  state.counters["resident_MiB"] = ResidentMebibytes(getpid());
  state.counters["growth_MiB"] = ResidentMebibytes(getpid()) - before;
}
BENCHMARK(MemoryOver200SceneChanges)->Apply(Once);

}  // namespace
}  // namespace wyldra::test
