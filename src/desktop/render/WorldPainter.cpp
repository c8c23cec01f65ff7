#include "desktop/render/WorldPainter.h"

#include <algorithm>

#include "desktop/render/SkyDome.h"

namespace wyldra {
namespace {

constexpr size_t kEaselsKept = 3;  // The screen, and portraits of two sizes.

}  // namespace

const Surface& WorldPainter::Draw(const WorldView& view, int width, int height) {
  const Surface& easel = EaselOfSize(width, height);
  easel.Whole().Bind();
  const Color background = view.sky ? view.sky->ground : Color{0, 0, 0, 0};
  glClearColor(background.r, background.g, background.b, background.a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  meshes.Draw(view.solids, view);

  glDepthMask(GL_FALSE);
  if (view.sky) {
    // At the far plane and after the solids, the sky is shaded only where it shows.
    glDepthRangef(1, 1);
    quads.DrawInWorld(SkyDome(*view.sky, view.viewpoint), view.viewpoint);
    glDepthRangef(0, 1);
  }
  quads.DrawInWorld(view.shadows, view.viewpoint);
  meshes.Draw(view.blended, view);
  glDepthMask(GL_FALSE);
  quads.DrawInWorld(view.particles, view.viewpoint);
  glDisable(GL_DEPTH_TEST);

  return easel;
}

const Surface& WorldPainter::EaselOfSize(int width, int height) {
  const auto found =
      std::ranges::find_if(easels, [&](const Surface& easel) { return easel.Is(width, height); });
  if (found != easels.end()) {
    easels.splice(easels.begin(), easels, found);
  } else {
    if (easels.size() == kEaselsKept) easels.pop_back();
    easels.emplace_front(width, height, Surface::Depth::With);
  }
  return easels.front();
}

}  // namespace wyldra
