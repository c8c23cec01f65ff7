#include <benchmark/benchmark.h>

#include "art/pets/PetModel.h"
#include "desktop/render/OffscreenRenderer.h"

namespace wyldra::art {
namespace {

// A legendary pet has the most to build.
void PetOnFirstUse(benchmark::State& state) {
  const std::string_view species = kPetSpecies[state.range(0)];
  state.SetLabel(std::string(species));
  for (auto _ : state) {
    const PetModel model(species);
    state.counters["body_triangles"] = model.body->Data().indices.size() / 3;
    state.counters["finery_triangles"] = model.finery.back()->Data().indices.size() / 3;
  }
}
BENCHMARK(PetOnFirstUse)->DenseRange(0, kPetSpecies.size() - 1)->Unit(benchmark::kMillisecond);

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
  drawNewCopy();
  for (auto _ : state) drawNewCopy();
}
BENCHMARK(PetPortraitOnceMeshed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wyldra::art
