#pragma once

#include <optional>
#include <vector>

#include "platform/math/Math.h"

/// Queries over every enabled NavMeshSurface, in world coordinates.
namespace wyldra::NavMesh {

/// The walkable point nearest to `point`, if one lies within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

/// The corners of the way over the surface nearest to `from`, from the walkable point nearest to `from` to
/// the reachable point nearest to `to`. Empty when there is no surface.
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

}  // namespace wyldra::NavMesh
