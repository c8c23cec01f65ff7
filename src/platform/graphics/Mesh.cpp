/*
 * Poses vertices with skinning matrices and finds the sphere around a mesh at rest. Both work on
 * the mesh's data, so asking for the bounds builds the mesh.
 */
#include "platform/graphics/Mesh.h"

#include <algorithm>

namespace wyldra {
namespace {

BoundingSphere Enclose(const std::vector<Vertex>& vertices) {
  if (vertices.empty()) return {};
  Vec3 low = vertices.front().position;
  Vec3 high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // Half the box's diagonal reaches its corners, so a cube with sides of 2 gets a radius of about
  // 1.73.
  return {(low + high) / 2.f, Distance(low, high) / 2};
}

}  // namespace

std::vector<PosedVertex> MeshData::Posed(std::span<const Mat4> bones) const {
  const Mat4 rest(1);
  std::vector<PosedVertex> posed;
  posed.reserve(vertices.size());
  for (const Vertex& vertex : vertices) {
    Vec4 position(0);
    Vec4 normal(0);
    for (int i = 0; i < 4; ++i) {
      if (vertex.weights[i] == 0) continue;
      // A bone index past the end counts as the identity, so an empty span leaves the vertex at
      // rest.
      const Mat4& bone = vertex.bones[i] < bones.size() ? bones[vertex.bones[i]] : rest;
      position += bone * (Vec4(vertex.position, 1) * vertex.weights[i]);
      normal += bone * (Vec4(vertex.normal, 0) * vertex.weights[i]);
    }
    posed.push_back({position, normal});
  }
  return posed;
}

// The bounds' maker holds `this`, which is why a Mesh must not be copied or moved.
Mesh::Mesh(std::function<MeshData()> make, std::shared_ptr<const Mesh> plainer)
    : data(std::move(make)), bounds([this] { return Enclose(Data().vertices); }), plainer(std::move(plainer)) {}

}  // namespace wyldra
