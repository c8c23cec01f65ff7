#include "platform/graphics/DrawList.h"

#include <algorithm>
#include <cmath>

namespace wyldra {
namespace {

constexpr float kPoseReach = 2;  // How far a pose may take a mesh, as a multiple of its radius at rest.
// A mesh whose radius spans less than this share of the view's height is drawn by its plainer stand-in: pets
// racing or fighting, but not one held up close or in a portrait.
constexpr float kPlainerBelow = 0.22f;

// Judged by the stand-in's own bounds, so that the full mesh is not built for a look.
void TakePlainerIfSmall(MeshDraw& draw, float scale, const Viewpoint& viewpoint) {
  while (const MeshRef plainer = draw.mesh->Plainer()) {
    const BoundingSphere& local = plainer->Bounds();
    const float away = Distance(Vec3(draw.transform * Vec4(local.center, 1)), viewpoint.position);
    const float viewHeight = 2 * away * std::tan(glm::radians(viewpoint.fieldOfView) / 2);
    if (local.radius * scale >= kPlainerBelow * viewHeight) return;
    draw.mesh = plainer;
  }
}

}  // namespace

void WorldView::Add(MeshDraw draw) {
  if (!draw.mesh || !draw.material || draw.tint.a <= 0) return;
  const Mat4& matrix = draw.transform;
  const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
  TakePlainerIfSmall(draw, scale, viewpoint);
  const BoundingSphere& local = draw.mesh->Bounds();
  BoundingSphere bounds{matrix * Vec4(local.center, 1), local.radius * scale};
  // A solid counts by its far side, which puts the ground after what stands on it.
  draw.distance = Distance(bounds.center, viewpoint.position) + (draw.Blends() ? 0 : bounds.radius);
  if (!draw.bones.empty()) {
    bounds = {matrix * draw.bones.front() * Vec4(local.center, 1), bounds.radius * kPoseReach};
  }
  if (bounds.radius > 0 && viewpoint.Sees(bounds))
    (draw.Blends() ? blended : solids).push_back(std::move(draw));
}

void WorldView::Sort() {
  std::ranges::stable_sort(solids, std::less(), &MeshDraw::distance);
  std::ranges::stable_sort(blended, std::greater(), &MeshDraw::distance);
  std::ranges::stable_sort(particles, std::greater(), [&](const Quad& quad) {
    // Added light looks the same in any order; left as it came, it is drawn in fewer calls.
    return quad.additive ? 0 : Distance((quad.corners[0] + quad.corners[2]) / 2.f, viewpoint.position);
  });
}

}  // namespace wyldra
