#include "desktop/render/Facing.h"

#include <algorithm>

namespace wyldra {
namespace {

// The band, as cosines between the normal and the way to the eye. It suits outlines up to half as wide
// as the radius of what they surround.
constexpr float kBandFront = 0.4f;
constexpr float kBandBack = -0.78f;

template <typename Predicate>
std::vector<uint32_t> Select(std::span<const uint32_t> indices, Predicate keep) {
  std::vector<uint32_t> kept(indices.size());
  size_t count = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::copy_n(&indices[i], 3, &kept[count]);
    count += keep(indices[i], indices[i + 1], indices[i + 2]) ? 3 : 0;
  }
  kept.resize(count);
  return kept;
}

}  // namespace

std::vector<uint32_t> TrianglesFacing(Vec3 eye, std::span<const PosedVertex> vertices,
                                      std::span<const uint32_t> indices) {
  return Select(indices, [&](uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 corner = vertices[a].position;
    return glm::dot(glm::cross(vertices[b].position - corner, vertices[c].position - corner), eye - corner) >
           0;
  });
}

std::vector<uint32_t> TrianglesNearSilhouette(Vec3 eye, std::span<const PosedVertex> vertices,
                                              std::span<const uint32_t> indices) {
  std::vector<float> facing(vertices.size());
  std::ranges::transform(vertices, facing.begin(), [&](const PosedVertex& vertex) {
    return glm::dot(vertex.normal, glm::normalize(eye - vertex.position));
  });
  return Select(indices, [&](uint32_t a, uint32_t b, uint32_t c) {
    return std::min({facing[a], facing[b], facing[c]}) < kBandFront &&
           std::max({facing[a], facing[b], facing[c]}) > kBandBack;
  });
}

}  // namespace wyldra
