/*
 * Folds blobs into one signed distance with a smooth minimum, and turns its zero level into
 * triangles. Meshing stamps the lumps onto a lattice, puts a vertex in each cell where the sign
 * changes, joins those into quads, then halves sharply bent edges. New vertices go through `Snap`,
 * so they follow the field itself and not its lattice approximation. The lattice and `Sample` both
 * fold lumps in the order they were added.
 */
#include "art/modelling/DistanceField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace wyldra::art {
namespace {

constexpr float kHorizon = 0.35f;  // No distance is reported as greater than this.
constexpr float kOnSurface = 5e-4f;
constexpr float kLastSnapStep = 3e-3f;
constexpr int kMostCastSteps = 40;
constexpr int kMostSnapSteps = 6;

// The smooth minimum of two distances, and how much of it is owed to the second.
struct Melt {
  // Where the distances differ by `blend` or more, the share clamps to 0 or 1 and this is the
  // plain minimum. In between it dips lower: two distances of 0.02 with a blend of 0.1 give 0.02 -
  // 0.025 = -0.005, which forms the fillet.
  Melt(float first, float second, float blend)
      : share(std::clamp(0.5f + 0.5f * (first - second) / blend, 0.0f, 1.0f)),
        distance(first + (second - first) * share - blend * share * (1 - share)) {}

  // Must stay declared ahead of `distance`, whose initialiser reads it.
  float share;
  float distance;
};

Vertex VertexNear(const DistanceField& field, Vec3 estimate) {
  const auto [position, normal] = field.Snap(estimate);
  return {.position = position, .normal = normal};
}

// The field's distances at the corners of a lattice of cubes around it.
class Lattice {
 public:
  Lattice(const std::vector<DistanceField::Lump>& lumps, float cellSize) : cellSize_(cellSize) {
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const auto& lump : lumps) {
      low = glm::min(low, lump.blob.Min() - Reach(lump));
      high = glm::max(high, lump.blob.Max() + Reach(lump));
    }
    // Corners lie at whole multiples of the cell, so that a symmetric figure gets a symmetric mesh.
    first_ = glm::floor(low / cellSize);
    size = glm::ivec3(glm::ceil(high / cellSize)) - first_ + 1;
    stride = {1, size.x, size.x * size.y};
    distances.assign(static_cast<size_t>(stride.z) * size.z, kHorizon);
    for (const auto& lump : lumps) Stamp(lump);
  }

  Vec3 Position(Vec3 corner) const { return (Vec3(first_) + corner) * cellSize_; }
  int Index(glm::ivec3 corner) const { return corner.x + corner.y * stride.y + corner.z * stride.z; }

  glm::ivec3 size, stride;
  std::vector<float> distances;

 private:
  // The corners of a crossed cell lie within one cell of the surface on each axis, so this margin
  // covers them. It also keeps the lattice's outermost corners outside the surface, so `Visit` can
  // step back to lower neighbours.
  float Reach(const DistanceField::Lump& lump) const { return lump.blend + 1.5f * cellSize_; }

  void Stamp(const DistanceField::Lump& lump) {
    const glm::ivec3 low = glm::ivec3(glm::ceil((lump.blob.Min() - Reach(lump)) / cellSize_)) - first_;
    const glm::ivec3 high = glm::ivec3(glm::floor((lump.blob.Max() + Reach(lump)) / cellSize_)) - first_;
    for (int z = low.z; z <= high.z; ++z) {
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
          float& distance = distances[Index({x, y, z})];
          distance = Melt(distance, lump.blob.Sample(Position(Vec3(x, y, z))).distance, lump.blend).distance;
        }
      }
    }
  }

  float cellSize_;
  glm::ivec3 first_;
};

// Surface nets: a vertex in each cube that the surface passes through, a quad across each edge it cuts.
class SurfaceNet {
 public:
  SurfaceNet(const DistanceField& field, float cellSize)
      : field_(field), lattice_(field.Lumps(), cellSize) {
    vertexOfCell_.resize(lattice_.distances.size());
    for (int corner = 0; corner < kCorners; ++corner) cornerOffsets_[corner] = lattice_.Index(Corner(corner));
    // Ascending order matters: `Visit` joins a cell to neighbours with lower coordinates, whose
    // vertices must exist by then.
    for (int z = 0; z + 1 < lattice_.size.z; ++z) {
      for (int y = 0; y + 1 < lattice_.size.y; ++y) {
        for (int x = 0; x + 1 < lattice_.size.x; ++x) Visit({x, y, z});
      }
    }
  }

  MeshData mesh;

 private:
  static constexpr int kCorners = 8;
  using Corners = std::array<float, kCorners>;

  static glm::ivec3 Corner(int bits) { return {bits & 1, (bits >> 1) & 1, bits >> 2}; }

  void Visit(glm::ivec3 cell) {
    const int index = lattice_.Index(cell);
    // An untouched corner still holds exactly `kHorizon`. The shortcut needs cells that are small
    // against that distance, so that no crossed cell has such a corner.
    if (lattice_.distances[index] >= kHorizon) return;
    Corners corners;
    int inside = 0;
    for (int corner = 0; corner < kCorners; ++corner) {
      corners[corner] = lattice_.distances[index + cornerOffsets_[corner]];
      inside += corners[corner] < 0;
    }
    if (inside == 0 || inside == kCorners) return;

    vertexOfCell_[index] = mesh.vertices.size();
    mesh.vertices.push_back(VertexNear(field_, lattice_.Position(Vec3(cell) + MeanCrossing(corners))));
    // Only the edges that leave the lowest corner are handled here, so that an edge shared by four
    // cells gets one quad. Those cells all see its change of sign and so have vertices to join.
    for (int axis = 0; axis < 3; ++axis) {
      if ((corners[0] < 0) == (corners[1 << axis] < 0)) continue;
      int u = lattice_.stride[(axis + 1) % 3];
      int v = lattice_.stride[(axis + 2) % 3];
      // The cyclic axes make the quad face along the positive axis, which is outwards when the
      // lowest corner is inside. Swapping reverses it for the other case.
      if (corners[0] >= 0) std::swap(u, v);
      AddQuad({vertexOfCell_[index], vertexOfCell_[index - u], vertexOfCell_[index - u - v],
               vertexOfCell_[index - v]});
    }
  }

  static Vec3 MeanCrossing(const Corners& corners) {
    Vec3 sum(0);
    float count = 0;
    for (int from = 0; from < kCorners; ++from) {
      for (int axis = 0; axis < 3; ++axis) {
        const int to = from | (1 << axis);
        if ((corners[from] < 0) == (corners[to] < 0)) continue;
        sum += Vec3(Corner(from));
        // Linear interpolation: distances of -0.02 and 0.06 cross at 0.25 of the edge. The signs
        // differ, so the divisor is not 0.
        sum[axis] += corners[from] / (corners[from] - corners[to]);
        ++count;
      }
    }
    return sum / count;
  }

  

  void AddQuad(std::array<uint32_t, 4> quad) {
    const auto diagonal = [&](int from) {
      return glm::distance(mesh.vertices[quad[from]].position, mesh.vertices[quad[from + 2]].position);
    };
    if (diagonal(1) < diagonal(0)) std::ranges::rotate(quad, quad.begin() + 1);
    mesh.indices.insert(mesh.indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
  }

  const DistanceField& field_;
  Lattice lattice_;
  std::array<int, kCorners> cornerOffsets_;
  std::vector<uint32_t> vertexOfCell_;
};

// Halves every edge that bends sharply, so that tips and rims are round without a finer lattice.
class Refinement {
 public:
  Refinement(const DistanceField& field, MeshData coarse) : field_(field), coarseCount_(coarse.vertices.size()) {
    mesh.vertices = std::move(coarse.vertices);
    for (auto corner = coarse.indices.begin(); corner != coarse.indices.end(); corner += 3) {
      Split(corner[0], corner[1], corner[2]);
    }
  }

  MeshData mesh;

 private:
  static constexpr float kSharpBendCosine = 0.78f;

  // Halves the first sharp edge and recurses into both parts; a triangle with three sharp edges
  // ends as four. The test looks at the edge's two ends alone, so both triangles on an edge halve
  // it alike and no crack opens.
  void Split(uint32_t a, uint32_t b, uint32_t c) {
    for (int edge = 0; edge < 3; ++edge) {
      if (BendsSharply(a, b)) {
        const uint32_t middle = Middle(a, b);
        Split(a, middle, c);
        Split(middle, b, c);
        return;
      }
      std::tie(a, b, c) = std::tuple(b, c, a);
    }
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }

  // An edge that ends in an added vertex is never halved again.
  bool BendsSharply(uint32_t a, uint32_t b) const {
    return std::max(a, b) < coarseCount_ &&
           glm::dot(mesh.vertices[a].normal, mesh.vertices[b].normal) < kSharpBendCosine;
  }

  uint32_t Middle(uint32_t a, uint32_t b) {
    // The smaller index goes in the high half, so both triangles on an edge find the same middle,
    // whichever way they run along it.
    const auto [entry, isNew] = middles_.try_emplace(uint64_t{std::min(a, b)} << 32 | std::max(a, b), mesh.vertices.size());
    if (isNew) {
      mesh.vertices.push_back(VertexNear(field_, (mesh.vertices[a].position + mesh.vertices[b].position) / 2.0f));
    }
    return entry->second;
  }

  const DistanceField& field_;
  size_t coarseCount_;
  std::unordered_map<uint64_t, uint32_t> middles_;
};

}  // namespace

FieldSample DistanceField::Sample(Vec3 point) const {
  FieldSample result{kHorizon, {0, 1, 0}};
  for (const Lump& lump : lumps_) {
    // `Melt` takes nothing from a lump that is at least `blend` further away than the result so
    // far, so the box test need reach no further: 0.05 with a blend of 0.1 gives 0.15.
    if (!lump.blob.IsNear(point, std::max(result.distance, 0.0f) + lump.blend)) continue;
    const FieldSample sample = lump.blob.Sample(point);
    const Melt melt(result.distance, sample.distance, lump.blend);
    result = {melt.distance, glm::mix(result.normal, sample.normal, melt.share)};
  }
  result.normal = glm::normalize(result.normal);
  return result;
}

// A step covers the sampled distance, at most `kHorizon`, so 40 steps span 14 units at most. A
// step that lands inside is taken back by the negative distance. A line that misses returns the
// point where the steps ran out.
Vec3 DistanceField::Cast(Vec3 from, Vec3 direction) const {
  for (int step = 0; step < kMostCastSteps; ++step) {
    const float distance = Sample(from).distance;
    if (std::abs(distance) < kOnSurface) break;
    from += direction * distance;
  }
  return from;
}

// Moves along the normal by the sampled distance and repeats, since one move need not land exactly
// on a blended surface. The move comes before the test, so the last small error is corrected too;
// the returned normal was sampled just before it.
SurfacePoint DistanceField::Snap(Vec3 point) const {
  for (int step = 1;; ++step) {
    const FieldSample sample = Sample(point);
    point -= sample.normal * sample.distance;
    if (std::abs(sample.distance) < kLastSnapStep || step == kMostSnapSteps) return {point, sample.normal};
  }
}

MeshData DistanceField::Mesh(float cellSize) const {
  // Without lumps the lattice would have no bounds to take its size from.
  return lumps_.empty() ? MeshData{} : Refinement(*this, SurfaceNet(*this, cellSize).mesh).mesh;
}

}  // namespace wyldra::art
