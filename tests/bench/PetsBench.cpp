/*
 * Measures what a pet costs before it can be shown: building its model, and drawing its portrait
 * once the meshes exist. The first reports the slowest species, since an average would hide the
 * longest wait.
 */
#include "art/pets/PetModel.h"
#include "bench/SceneBenchmark.h"
#include "desktop/render/OffscreenRenderer.h"

namespace wyldra::art {
namespace {

// A legendary pet has the most to build.
void PetOnFirstUse(benchmark::State& state) {
  double slowest = 0;
  for (auto _ : state) {
    for (const std::string_view species : kPetSpecies) {
      const auto start = test::Stopwatch::now();
      const PetModel model(species);
      // Fetched within the timed stretch, so that any work put off until the data is asked for is
      // counted.
      model.body->Data();
      model.finery.back()->Data();
      slowest = std::max(slowest, test::MillisecondsSince(start));
    }
  }
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(PetOnFirstUse)->Apply(test::Once);

void PetPortraitOnceMeshed(benchmark::State& state) {
  OffscreenRenderer renderer(64, 64);
  const TextureRef& original = PetPortraits().back()->texture;
  const auto drawNewCopy = [&] {
    DrawList list;
    list.screenQuads.push_back(
        {.corners = Quad::CornersAround(Vec3(0), kRight, kUp),
         .texture = Texture::FromPortrait("Copy", original->Size().x, [&] { return original->Stage(); })});
    renderer.Draw(list);
  };
  // Leaves any first-time work on the stage's meshes out of the timing.
  drawNewCopy();
  for (auto _ : state) drawNewCopy();
}
BENCHMARK(PetPortraitOnceMeshed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wyldra::art
