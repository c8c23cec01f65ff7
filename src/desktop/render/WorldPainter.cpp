/*
 * Draws a world view in passes that share one depth buffer: the scenery pass clears it and adds
 * the sky, then actors, shadows and particles are tested against it. Quads test depth but do not
 * write it, so they do not block what is drawn later. For a portrait the passes run in order on a
 * square surface kept for reuse.
 */
#include "desktop/render/WorldPainter.h"

#include <algorithm>

#include "desktop/render/SkyDome.h"

namespace wyldra {
namespace {

constexpr size_t kEaselsKept = 2;  // Pets and items differ in size.

void TestDepth() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
}

}  // namespace

void WorldPainter::DrawScenery(std::span<const MeshDraw> solids, const WorldView& view) {
  const Color background = view.sky ? view.sky->ground : Color{0, 0, 0, 0};
  glClearColor(background.r, background.g, background.b, background.a);
  // glClear obeys the depth mask, which DrawQuads and the sky leave off, so without this the old
  // depths would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  TestDepth();
  meshes.Draw(solids, view);
  if (!view.sky) return;

  // At the far plane and after the solids, the sky is shaded only where it shows.
  glDepthMask(GL_FALSE);
  // This puts the whole sky at depth 1, equal to the cleared depth, which passes because TestDepth
  // chose GL_LEQUAL.
  glDepthRangef(1, 1);
  quads.DrawInWorld(SkyDome(*view.sky, view.viewpoint), view.viewpoint);
  glDepthRangef(0, 1);
}

Patches WorldPainter::DrawActors(std::span<const MeshDraw> solids, const WorldView& view, bool withShadows) {
  Patches covered;
  TestDepth();
  meshes.Draw(solids, view, &covered);
  if (withShadows) covered = covered | DrawQuads(view.shadows, view, Patches::Edges::Smoothed);
  meshes.Draw(view.blended, view, &covered);
  glDisable(GL_DEPTH_TEST);
  return covered;
}

void WorldPainter::DrawShadows(const WorldView& view) {
  TestDepth();
  DrawQuads(view.shadows, view, Patches::Edges::Plain);
  glDisable(GL_DEPTH_TEST);
}

void WorldPainter::DrawParticles(const WorldView& view) {
  TestDepth();
  DrawQuads(view.particles, view, Patches::Edges::Plain);
  glDisable(GL_DEPTH_TEST);
}

Patches WorldPainter::DrawQuads(std::span<const Quad> some, const WorldView& view, Patches::Edges edges) {
  glDepthMask(GL_FALSE);
  quads.DrawInWorld(some, view.viewpoint);
  Patches covered;
  covered.Cover(some, view.viewpoint.ViewProjection(), edges);
  return covered;
}

const Surface& WorldPainter::DrawPortrait(const WorldView& view, int side) {
  const Surface& easel = EaselOfSize(side);
  easel.Whole().Bind();
  DrawScenery({}, view);
  DrawActors(view.solids, view);
  DrawParticles(view);
  return easel;
}

const Surface& WorldPainter::EaselOfSize(int side) {
  const auto found = std::ranges::find_if(easels, [&](const Surface& easel) { return easel.Is(side, side); });
  if (found != easels.end()) {
    easels.splice(easels.begin(), easels, found);
  } else {
    // With two kept, a third size deletes the one used longest ago, and a reference to it from
    // DrawPortrait ends here.
    if (easels.size() == kEaselsKept) easels.pop_back();
    easels.emplace_front(side, side, Surface::Depth::With);
  }
  return easels.front();
}

}  // namespace wyldra
