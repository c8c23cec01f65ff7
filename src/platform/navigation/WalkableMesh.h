#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace wyldra {

class NavMeshSurface;

/// A surface's ground, cut into polygons by Recast and searched by Detour. It lies around the origin at y =
/// 0.
class WalkableMesh {
 public:
  explicit WalkableMesh(const NavMeshSurface& surface);

  /// Empty only when nothing is walkable.
  std::optional<Vec3> Nearest(Vec3 point) const;
  /// The corners of the shortest way, both ends included.
  std::vector<Vec3> Path(Vec3 from, Vec3 to) const;

 private:
  struct Place {
    unsigned polygon = 0;
    Vec3 point{0};
  };
  std::optional<Place> Locate(Vec3 point) const;

  Vec3 halfSize;
  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

}  // namespace wyldra
