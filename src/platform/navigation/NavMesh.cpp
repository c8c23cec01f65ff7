/*
 * Finds the live surface nearest to a point and passes the question to its mesh. Meshes work
 * relative to their object, so its position is subtracted on the way in and added on the way out.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/WalkableMesh.h"

namespace wyldra::NavMesh {
namespace {

struct Spot {
  Ref<NavMeshSurface> surface;
  Vec3 point;
};

std::optional<Spot> NearestSpot(Vec3 point) {
  std::optional<Spot> best;
  for (const Ref<NavMeshSurface>& surface : FindAllByType<NavMeshSurface>()) {
    if (!surface->IsLive()) continue;
    const Vec3 origin = surface->Object().Position();
    // Mesh() builds the mesh on first use, so a first query can take longer.
    const auto found = surface->Mesh().Nearest(point - origin);
    if (found && (!best || Distance(origin + *found, point) < Distance(best->point, point))) {
      best = Spot{surface, origin + *found};
    }
  }
  return best;
}

}  // namespace

std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) {
  const auto spot = NearestSpot(point);
  if (!spot || Distance(spot->point, point) > maxDistance) return std::nullopt;
  return spot->point;
}

std::vector<Vec3> FindPath(Vec3 from, Vec3 to) {
  const auto start = NearestSpot(from);
  if (!start) return {};
  const Vec3 origin = start->surface->Object().Position();
  // The way stays on the start's surface, even if another lies nearer to the goal.
  std::vector<Vec3> corners = start->surface->Mesh().Path(start->point - origin, to - origin);
  for (Vec3& corner : corners) corner += origin;
  return corners;
}

}  // namespace wyldra::NavMesh
