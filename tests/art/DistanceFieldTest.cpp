/*
 * Builds a mesh from a ball and a limb blended into one field, then checks its topology, its
 * volume, its distance from the surface and a ray cast against it.
 */
#include "art/modelling/DistanceField.h"

#include <gtest/gtest.h>

#include <map>

namespace wyldra::art {
namespace {

TEST(DistanceField, MeshIsClosedFacesOutAndLiesOnTheSurface) {
  DistanceField field;
  field.Add(Blob::Ball({0, 0, 0}, Vec3(0.5f, 0.4f, 0.3f)));
  field.Add(Blob::Limb({0.2f, 0.2f, 0}, 0.2f, {0.5f, 0.8f, 0}, 0.07f).Squashed(kForward, 0.7f));
  const MeshData mesh = field.Mesh(0.05f);

  std::map<std::pair<uint32_t, uint32_t>, int> unmatchedEdges;
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.indices[i + k % 3]; };
    const auto position = [&](int k) { return mesh.vertices[corner(k)].position; };
    for (int k = 0; k < 3; ++k) {
      // Neighbours that wind the same way run along a shared edge in opposite directions, so their
      // counts cancel to 0. A hole or a flipped triangle leaves a remainder.
      ++unmatchedEdges[{corner(k), corner(k + 1)}];
      --unmatchedEdges[{corner(k + 1), corner(k)}];
    }
    // Signed volume of the tetrahedron from the origin; the sum is positive only if the faces
    // point outwards.
    volume += glm::dot(position(0), glm::cross(position(1), position(2))) / 6;
  }
  for (const auto& [edge, count] : unmatchedEdges) ASSERT_EQ(count, 0);
  EXPECT_NEAR(volume, 0.29f, 0.03f);  // The ball alone holds 0.25.
  for (const Vertex& vertex : mesh.vertices) ASSERT_NEAR(field.Sample(vertex.position).distance, 0, 0.003f);
  EXPECT_NEAR(field.Cast({-2, 0, 0}, kRight).x, -0.5f, 0.002f);
}

}  // namespace
}  // namespace wyldra::art
