#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/graphics/Lazy.h"
#include "platform/math/Math.h"

namespace wyldra {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Color color{1, 1, 1, 1};
  std::array<uint8_t, 4> bones{};
  Vec4 weights{1, 0, 0, 0};  // Sum to 1.
  float glow = 0;            // 0 to 1; at 1 shading leaves the colour alone (eye highlights, lamps).
  float outline = 1;         // 0 to 1; the share of the material's outline width.
};

struct PosedVertex {
  Vec3 position;
  Vec3 normal;
};

// Triangles are clockwise seen from outside: cross(b - a, c - a) points out.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  // The vertices as skinning matrices move them; with no matrices, at rest.
  std::vector<PosedVertex> Posed(std::span<const Mat4> bones) const;
};

struct BoundingSphere {
  Vec3 center{0};
  float radius = 0;
};

// A shared shape, built when it is first drawn. It may have a plainer stand-in, with fewer triangles, that is
// drawn in its place wherever it looks small.
class Mesh {
 public:
  explicit Mesh(std::function<MeshData()> make, std::shared_ptr<const Mesh> plainer = {});
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const MeshData& Data() const { return data.Get(); }
  const BoundingSphere& Bounds() const { return bounds.Get(); }
  const std::shared_ptr<const Mesh>& Plainer() const { return plainer; }

 private:
  Lazy<MeshData> data;
  Lazy<BoundingSphere> bounds;
  std::shared_ptr<const Mesh> plainer;
};
using MeshRef = std::shared_ptr<const Mesh>;

inline MeshRef MakeMesh(std::function<MeshData()> make, MeshRef plainer = {}) {
  return std::make_shared<Mesh>(std::move(make), std::move(plainer));
}

}  // namespace wyldra
