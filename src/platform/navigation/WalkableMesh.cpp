/*
 * Builds a polygon mesh of flat ground with Recast and answers nearest-point and path queries with
 * Detour. The constructor does the whole build; if no walkable polygon results, it leaves `query`
 * empty and Locate then finds nothing. Nearest and Path both rely on Locate to put a point on a
 * polygon. Coordinates are relative to the centre of the ground, whose height is 0.
 */
#include "platform/navigation/WalkableMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/navigation/NavMeshSurface.h"

namespace wyldra {
namespace {

/// Larger ground gets coarser cells, so that building always takes a few milliseconds.
constexpr float kMaxCellsPerSide = 160;
constexpr float kMinCellSize = 0.15f;
constexpr float kCellHeight = 0.1f;
constexpr float kHalfHeight = 1;
constexpr int kAgentHeightCells = 3;
constexpr float kMaxEdgeErrorCells = 1.1f;
constexpr int kMinRegionCells = 8;
constexpr int kMergedRegionCells = 400;
constexpr int kMaxSearchNodes = 2048;
constexpr int kMaxPathLength = 256;

// Ties a Recast object to its release function, so a throw from Require still frees it.
template <typename T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
  return {object, release};
}

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The navigation mesh could not be built");
}

auto BuildPolygons(const NavMeshSurface& surface, Vec3 halfSize) {
  // Ground 40 wide gets cells of 0.25, 160 to a side; ground 16 wide would get 0.1 and is held at
  // 0.15.
  const float cell = std::max(kMinCellSize, std::max(surface.size.x, surface.size.y) / kMaxCellsPerSide);
  const Vec3 low = -halfSize;
  int columns = 0;
  int rows = 0;
  rcCalcGridSize(&low.x, &halfSize.x, cell, &columns, &rows);

  rcContext context(false);
  const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, columns, rows, &low.x, &halfSize.x, cell, kCellHeight));
  // The slab starts 1 below the centre and is 10 cells of 0.1 thick, so its top lies at 0.
  const auto level = static_cast<unsigned short>(std::lround(kHalfHeight / kCellHeight));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      Require(rcAddSpan(&context, *field, column, row, 0, level, RC_WALKABLE_AREA, 0));
    }
  }

  const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, kAgentHeightCells, 0, *field, *open));
  for (const auto& obstacle : surface.obstacles) {
    const Vec3 foot{obstacle.x, -kHalfHeight, obstacle.z};
    // A radius under one cell could fall between cell centres and mark nothing. The cylinder spans
    // heights -1 to 1 and so takes in the ground at 0.
    rcMarkCylinderArea(&context, &foot.x, std::max(obstacle.radius, cell), 2 * kHalfHeight, RC_NULL_AREA,
                       *open);
  }
  // Taking the agent's radius off the ground lets paths treat the agent as a point. It must follow
  // the obstacles, so that they gain the margin too. A radius of 0.5 over cells of 0.15 rounds up
  // to 4 cells.
  Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(surface.agentRadius / cell)), *open));
  // The regions are grown from these distances, so this has to come first.
  Require(rcBuildDistanceField(&context, *open));
  Require(rcBuildRegions(&context, *open, 0, kMinRegionCells, kMergedRegionCells));

  const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, *open, kMaxEdgeErrorCells, 0, *contours));
  auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  // A query's default filter passes only the polygons that have some flag.
  std::fill_n(polygons->flags, polygons->npolys, 1);
  return polygons;
}

}  // namespace

WalkableMesh::WalkableMesh(const NavMeshSurface& surface)
    : halfSize(surface.size.x / 2, kHalfHeight, surface.size.y / 2),
      mesh(dtAllocNavMesh(), dtFreeNavMesh),
      query(nullptr, dtFreeNavMeshQuery) {
  const auto polygons = BuildPolygons(surface, halfSize);
  // Obstacles and margins can use up all the ground.
  if (polygons->npolys == 0) return;

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyFlags = polygons->flags;
  params.polyAreas = polygons->areas;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = polygons->cs;
  params.ch = polygons->ch;
  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size));
  // The flag hands `data` over to the mesh, which frees it with itself.
  Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
  query.reset(dtAllocNavMeshQuery());
  // The query keeps a pointer to the mesh, which must outlive its use.
  Require(dtStatusSucceed(query->init(mesh.get(), kMaxSearchNodes)));
}

std::optional<WalkableMesh::Place> WalkableMesh::Locate(Vec3 point) const {
  if (!query) return std::nullopt;
  // A point off the ground is first moved to the border, so even a distant one finds a polygon.
  const Vec3 inside = glm::clamp(WithY(point, 0), -halfSize, halfSize);
  // These are half extents: 40 for ground 40 wide, enough to reach one edge from the other.
  const Vec3 reach = 2.f * halfSize;
  const dtQueryFilter filter;
  Place place;
  query->findNearestPoly(&inside.x, &reach.x, &filter, &place.polygon, &place.point.x);
  if (place.polygon == 0) return std::nullopt;
  place.point = WithY(place.point, 0);
  return place;
}

std::optional<Vec3> WalkableMesh::Nearest(Vec3 point) const {
  const auto place = Locate(point);
  return place ? std::optional(place->point) : std::nullopt;
}

std::vector<Vec3> WalkableMesh::Path(Vec3 from, Vec3 to) const {
  const auto start = Locate(from);
  const auto goal = Locate(to);
  if (!start || !goal) return {};

  const dtQueryFilter filter;
  std::array<dtPolyRef, kMaxPathLength> corridor;
  int length = 0;
  query->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &filter, corridor.data(),
                  &length, kMaxPathLength);
  // Keeps the way non-empty once both ends are found, as NavMeshAgent takes an empty one for
  // failure.
  if (length == 0) return {start->point};

  // Where the goal is cut off, the corridor ends short of it and so does the straightened way.
  std::vector<Vec3> corners(kMaxPathLength);
  int count = 0;
  query->findStraightPath(&start->point.x, &goal->point.x, corridor.data(), length, &corners[0].x, nullptr,
                          nullptr, &count, kMaxPathLength);
  corners.resize(count);
  for (Vec3& corner : corners) corner.y = 0;
  return corners;
}

}  // namespace wyldra
