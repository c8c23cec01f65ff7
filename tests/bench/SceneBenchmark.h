#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "support/Sandbox.h"

namespace wyldra::test {

/// Starts a new install, lets `reach` play to the scene, then draws every frame while `play` goes on playing,
/// and reports the median and 99th-percentile frame. StartBench.cpp shows how to register one.
inline void SceneFrames(
    benchmark::State& state, const std::function<void(Sandbox&)>& reach,
    const std::function<void(TestPlayer&)>& play = [](TestPlayer& player) { player.Wait(5); }) {
  constexpr float kWarmUpSeconds = 0.5f;
  Sandbox sandbox;
  TestPlayer& player = sandbox.player;
  reach(sandbox);
  player.options.draw = true;
  player.Wait(kWarmUpSeconds);
  player.TakeStats();
  for (auto _ : state) play(player);
  const TestPlayer::FrameStats stats = player.TakeStats();
  state.counters["frames"] = stats.frames;
  state.counters["median_ms"] = stats.medianMs;
  state.counters["p99_ms"] = stats.p99Ms;
}

inline void Once(benchmark::internal::Benchmark* run) {
  run->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace wyldra::test
