#include "platform/graphics/DrawList.h"

#include <algorithm>

namespace wyldra {
namespace {

constexpr float kPoseReach = 2;  // How far a pose may take a mesh, as a multiple of its radius at rest.

}  // namespace

void WorldView::Add(MeshDraw draw) {
  if (!draw.mesh || !draw.material || draw.tint.a <= 0) return;
  const Mat4& matrix = draw.transform;
  const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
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
