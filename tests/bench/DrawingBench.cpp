/*
 * Measures the renderer alone, without the game: a complete frame of a meadow with pets and
 * buttons, and a single portrait. The scene is put together from generated balls, painted textures
 * and soft dots, so its load is known in triangles and quads. Both benchmarks draw once before
 * their loop, so that what is built on first use is not timed.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "desktop/render/OffscreenRenderer.h"
#include "platform/animation/Animation.h"
#include "platform/graphics/BlobShadow.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Portrait.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/SoftDot.h"
#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

// 4 x rings x rings triangles.
MeshRef Ball(uint32_t rings) {
  return MakeMesh([rings] {
    MeshData data;
    // A row runs the full circle in steps of 180 / rings degrees and repeats its first point at
    // the end, so that the texture has a seam. Ball(10) has 11 rows of 21 vertices, and 10 x 20
    // cells of two triangles each, 400 in all.
    const uint32_t row = 2 * rings + 1;
    for (uint32_t i = 0; i < (rings + 1) * row; ++i) {
      const Vec3 normal = Euler(180.f * (i / row) / rings, 180.f * (i % row) / rings, 0) * kUp;
      data.vertices.push_back({.position = normal + kUp, .normal = normal, .uv = Vec2(normal) * 0.5f + 0.5f});
      // The last row and the last column only close the grid. A cell started there would reach
      // past the last vertex or join the seam to the next row.
      if (i / row == rings || i % row == row - 1) continue;
      data.indices.insert(data.indices.end(), {i, i + row, i + row + 1, i, i + row + 1, i + 1});
    }
    return data;
  });
}

MaterialRef Coat() {
  const auto paint = [](Vec2 uv) { return Color::Hex(uv.y < 0.3f ? 0xfff1dc : 0xff7a3d); };
  return MakeMaterial(
      {.mainTexture = Texture::FromPicture("Coat", Picture::Paint(32, 32, paint), {.mipmaps = false}),
       .outlineWidth = 0.02f});
}

void AddPet(Vec3 position) {
  GameObject& pet = GameObject::Create("Pet");
  pet.localPosition = position;
  // Each pet brings its own mesh and material, while all the trees share one of each.
  pet.Add<SkinnedMeshRenderer>(Ball(50), Coat());
  pet.Add<BlobShadow>(1.f);
  auto& animation = pet.Add<Animation>();
  animation.skeleton = std::make_shared<Skeleton>(Skeleton{{{"Root"}}});
  // The height is zero at both ends of the clip and 0.25 in the middle, so the hop repeats without
  // a jump.
  animation.clips = {
      MakeClip({"Hop", 1, [](float phase, Pose& pose) { pose[0].position.y = phase * (1 - phase); }})};
  animation.Play("Hop");
}

void AddMeadow() {
  const MeshRef ball = Ball(10);
  const MaterialRef leaves = MakeMaterial({.color = Color::Hex(0x4db866)});
  for (int i = 0; i < 50; ++i) {
    GameObject& tree = GameObject::Create("Tree");
    // The trees stand 14 to 63 deep, and may stray further sideways the deeper they are: up to 6
    // for the first, 15.8 for the last.
    tree.localPosition = {std::sin(i * 2.4f) * (6 + i * 0.2f), 0, 14 + i};
    tree.Add<MeshRenderer>(ball, leaves);
  }
  GameObject& ground = GameObject::Create("Ground");
  // A ball rests on its origin and is 2 high. Flattened to 0.02 and lowered by as much, its top
  // lies at height 0, where the pets and trees stand.
  ground.localScale = {150, 0.01f, 150};
  ground.localPosition.y = -0.02f;
  ground.Add<MeshRenderer>(ball, MakeMaterial({.color = Color::Hex(0x8fd66b)}));
}

// Eight buttons, each with an icon and a dozen letters.
void AppendButtons(DrawList& list) {
  // It has the pixels of the soft dot but is a texture of its own, so each button changes texture
  // on the way to its icon and back.
  static const TextureRef icon = Texture::FromPicture("Icon", SoftDot()->Pixels());
  const auto add = [&](Vec2 center, Vec2 size, const TextureRef& texture, uint32_t rgb) {
    list.screenQuads.push_back(
        {.corners = Quad::CornersAround({center, 0}, kRight * size.x / 2.f, kUp * size.y / 2.f),
         .texture = texture,
         .color = Color::Hex(rgb)});
  };
  for (int i = 0; i < 8; ++i) {
    // Four columns, 270 apart, in two rows: button 6 is centred at (675, 1770).
    const Vec2 center(135 + i % 4 * 270, i < 4 ? 150 : 1770);
    add(center, {260, 260}, SoftDot(), 0x3fa7f5);
    add(center, {130, 130}, icon, 0xffa733);
    for (int letter = 0; letter < 12; ++letter)
      add(center + Vec2(letter * 20 - 110, -80), {26, 40}, SoftDot(), 0x3b2a4d);
  }
}

// 20,000 triangles of scenery, and 20,000 for each pet with its outline.
void DrawFrame(benchmark::State& state) {
  Runtime runtime;
  Graphics& graphics = runtime.Get<Graphics>();
  graphics.renderer = std::make_shared<OffscreenRenderer>();
  graphics.AddOverlay(AppendButtons);
  runtime.draw = [&] { graphics.DrawFrame(); };
  GameObject& camera = GameObject::Create("Camera");
  camera.tag = Camera::kMainTag;
  camera.localPosition = {0, 2.5f, -6};
  camera.LookAt(kUp);
  camera.Add<Camera>();
  AddMeadow();
  for (int i = 0; i < state.range(0); ++i) AddPet({i * 1.8f - 0.5f, 0, i * 4});
  runtime.Frame(0);
  for (auto _ : state) runtime.Frame(1 / 60.f);
}
// The difference between the two runs is the cost of two pets.
BENCHMARK(DrawFrame)->ArgName("pets")->Arg(0)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void TakePortrait(benchmark::State& state) {
  OffscreenRenderer renderer(9, 16);
  const Portrait portrait{.parts = {{Ball(50), Coat()}}};
  const auto take = [&] {
    DrawList list;
    // A new texture each time makes the portrait be drawn again, while its mesh and coat are kept
    // from the first take.
    list.screenQuads.push_back({.texture = Texture::FromPortrait("Pet", 256, [&] { return portrait; })});
    renderer.Draw(list);
  };
  take();
  for (auto _ : state) take();
}
BENCHMARK(TakePortrait)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wyldra
