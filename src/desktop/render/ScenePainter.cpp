#include "desktop/render/ScenePainter.h"

#include <algorithm>

namespace wyldra {
namespace {

// Bones move, and a texture can be edited, without the draw showing it.
bool LooksTheSame(const MeshDraw& a, const MeshDraw& b) {
  return a.mesh == b.mesh && a.material == b.material && a.transform == b.transform && a.tint == b.tint &&
         a.flash == b.flash && a.bones.empty() && b.bones.empty() && !a.material->mainTexture;
}

// A solid that only pauses, as a ball does at the top of its bounce, stays an actor: each time something
// joins or leaves the scenery, all of it is drawn and smoothed anew.
constexpr int kFramesToSettle = 6;

}  // namespace

bool ScenePainter::Setting::operator==(const Setting& other) const {
  return toClip == other.toClip && sky == other.sky &&
         std::ranges::equal(scenery, other.scenery, LooksTheSame);
}

ScenePainter::ScenePainter(WorldPainter& world, int width, int height)
    : world(world),
      easel(width, height, Surface::Depth::With),
      keptScenery(width, height, Surface::Depth::With),
      smoother(width, height) {}

void ScenePainter::Draw(const WorldView& view, const Region& target) {
  Setting setting{view.viewpoint.ViewProjection(), view.sky};
  std::vector<MeshDraw> actors;
  std::vector<Solid> solids;
  for (const MeshDraw& draw : view.solids) {
    const auto last =
        std::ranges::find_if(lastSolids, [&](const Solid& last) { return LooksTheSame(draw, last.draw); });
    const int stillFrames = last == lastSolids.end() ? 0 : last->stillFrames + 1;
    (stillFrames >= kFramesToSettle ? setting.scenery : actors).push_back(draw);
    solids.push_back({draw, stillFrames});
  }
  lastSolids = std::move(solids);

  const bool redrawn = ResetEasel(std::move(setting), view);
  easel.Whole().Bind();
  // Soft shadows need no smoothing either, so they go on with the particles, unless they must lie under
  // something that blends.
  const bool shadowsLast = view.blended.empty();
  const Patches acted = world.DrawActors(actors, view, !shadowsLast);
  const Surface& smoothed = smoother.Update(easel, redrawn ? Patches::Everywhere() : lastActed | acted);
  smoothed.Whole().CopyTo(target);

  // On the easel, which is reset there next time, over the smoothed picture and its own depth.
  Patches sprinkled;
  sprinkled.Cover(view.particles, view.viewpoint.ViewProjection(), Patches::Edges::Plain);
  if (shadowsLast) sprinkled.Cover(view.shadows, view.viewpoint.ViewProjection(), Patches::Edges::Plain);
  smoothed.CopyTo(easel, sprinkled, Surface::Depth::Without);
  easel.Whole().Bind();
  if (shadowsLast) world.DrawShadows(view);
  world.DrawParticles(view);
  easel.CopyTo(target, sprinkled);
  target.Bind();
  lastActed = acted;
  lastCovered = acted | sprinkled;
}

bool ScenePainter::ResetEasel(Setting setting, const WorldView& view) {
  const bool standsStill = setting == lastSetting;
  if (standsStill && isKept) {
    keptScenery.CopyTo(easel, lastCovered, Surface::Depth::With);
    return false;
  }
  easel.Whole().Bind();
  world.DrawScenery(setting.scenery, view);
  // A moving camera would never use the copy.
  if (standsStill) easel.CopyTo(keptScenery, Patches::Everywhere(), Surface::Depth::With);
  isKept = standsStill;
  lastSetting = std::move(setting);
  return true;
}

}  // namespace wyldra
