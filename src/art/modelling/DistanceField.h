#pragma once

#include <vector>

#include "art/modelling/Blob.h"
#include "platform/graphics/Mesh.h"

namespace wyldra::art {

struct SurfacePoint {
 Vec3 position, normal;
};

// Blobs melted into one smooth surface, like modelling clay.
class DistanceField {
 public:
  struct Lump {
    Blob blob;
    float blend;  // Width of the fillet where it meets the lumps added before it.
  };

  void Add(const Blob& blob, float blend = 0.1f) { lumps_.push_back({blob, blend}); }
  const std::vector<Lump>& Lumps() const { return lumps_; }

  // Accurate near the surface and inside; further out the distance stops growing.
  FieldSample Sample(Vec3 point) const;
  // Where a line that starts outside first meets the surface. `direction` is a unit vector.
  Vec3 Cast(Vec3 from, Vec3 direction) const;
  // The point of the surface closest to one that is already near it.
  SurfacePoint Snap(Vec3 point) const;

  // The surface as white triangles with smooth normals. Anything thinner than 1.5 cells breaks up.
  MeshData Mesh(float cellSize) const;

 private:
  std::vector<Lump> lumps_;
};

}  // namespace wyldra::art
