#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>

#include "support/Sandbox.h"

namespace wyldra::test {

using Stopwatch = std::chrono::steady_clock;

inline double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// Of all threads of a process; by default, this one.
inline double ProcessorMilliseconds(pid_t process = 0) {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// Starts a new install, lets `reach` play to the scene, then draws every frame while `play` goes on playing.
/// Reports the median and 99th-percentile frame, the processor time that all threads spend on a frame, and
/// the median frame of the same game played without drawing.
inline void SceneFrames(
    benchmark::State& state, const std::function<void(Sandbox&)>& reach,
    const std::function<void(TestPlayer&)>& play = [](TestPlayer& player) { player.Wait(5); }) {
  constexpr float kWarmUpSeconds = 0.5f;
  double processorMs = 0;
  const auto measure = [&](bool draw) {
    Sandbox sandbox;
    TestPlayer& player = sandbox.player;
    reach(sandbox);
    player.options.draw = draw;
    player.Wait(kWarmUpSeconds);
    player.TakeStats();
    const double before = ProcessorMilliseconds();
    play(player);
    processorMs = ProcessorMilliseconds() - before;
    return player.TakeStats();
  };
  for (auto _ : state) {
    const TestPlayer::FrameStats stats = measure(true);
    state.counters["median_ms"] = stats.medianMs;
    state.counters["p99_ms"] = stats.p99Ms;
    state.counters["processor_ms"] = processorMs / stats.frames;
    state.counters["logic_ms"] = measure(false).medianMs;
  }
}

inline void FlingList(TestPlayer& player) {
  for (int fling = 0; fling < 12; ++fling) {
    player.Swipe({540, 400}, {540, 1300}, 0.3f);
    player.Wait(0.5f);
  }
}

inline void Once(benchmark::internal::Benchmark* run) {
  run->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace wyldra::test
