/*
 * Measures the engine's own work without any drawing: calling many components, stepping the
 * physics, and building a navigation mesh. The first two go on in one runtime, so each iteration
 * continues from the state that the last one left.
 */
#include <benchmark/benchmark.h>

#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

constexpr float kFrameSeconds = 1.f / 60;

/// Overrides its frame step, so that it is really called.
struct Idle : Component {
  void Update() override { benchmark::DoNotOptimize(this); }
};

void FrameOf1000IdleComponents(benchmark::State& state) {
  Runtime runtime;
  for (int i = 0; i < 1000; ++i) GameObject::Create("Idle").Add<Idle>();
  for (auto _ : state) runtime.Frame(kFrameSeconds);
}
BENCHMARK(FrameOf1000IdleComponents)->Unit(benchmark::kMillisecond);

void FrameOf20BallsOnTheGround(benchmark::State& state) {
  Runtime runtime;
  GameObject::Create("Ground").Add<BoxCollider>().size = {100, 1, 100};
  for (int i = 0; i < 20; ++i) {
    GameObject& ball = GameObject::Create("Ball");
    // The balls start above the ground and 2 apart, so the early frames have them falling.
    ball.localPosition = {i * 2, 2, 0};
    ball.Add<Rigidbody>();
    ball.Add<SphereCollider>();
    // The second collider is a trigger, so overlaps have to be looked for as well as contacts.
    ball.Add<SphereCollider>().isTrigger = true;
  }
  for (auto _ : state) runtime.Frame(kFrameSeconds);
}
BENCHMARK(FrameOf20BallsOnTheGround)->Unit(benchmark::kMillisecond);

void BuildNavigationMesh(benchmark::State& state) {
  for (auto _ : state) {
    // A new surface each time, as a kept one might hand back a finished mesh. It gets seven
    // obstacles.
    NavMeshSurface surface;
    for (float x = -15; x <= 15; x += 5) surface.obstacles.push_back({x, x / 2, 1});
    benchmark::DoNotOptimize(&surface.Mesh());
  }
}
BENCHMARK(BuildNavigationMesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wyldra
