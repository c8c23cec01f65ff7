/*
 * Builds the finished worlds inside a Runtime and checks their geometry rather than their
 * pictures. One test goes through the vertices of each world for anything that would stand in a
 * pet's way, and the other projects points of the arena through its camera.
 */
#include "art/worlds/Worlds.h"

#include <gtest/gtest.h>

#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/Runtime.h"

namespace wyldra::art {
namespace {

struct OpenGround {
  Place place;
  Vec3 centre;
  float radius;
};

constexpr OpenGround kOpenGrounds[] = {{Place::Stage, {0, 0, 0}, 1.6f},  {Place::Meadow, {0, 0, 0}, 24},
                                       {Place::Clearing, {0, 0, 0}, 13}, {Place::Arena, {0, 0, 6}, 2.5f},
                                       {Place::Arena, {0, 0, 16}, 2.5f}, {Place::Garden, {0, 0, 0}, 13},
                                       {Place::Beach, {0, 0, 0}, 13},    {Place::TownSquare, {0, 0, 0}, 15}};

std::vector<MeshRef> MeshesOf(Place place) {
  GameObject& world = GameObject::Create("World");
  AddWorld(world, place);
  std::vector<MeshRef> meshes;
  // The cast is to a reference, so a world component of another kind throws here instead of being
  // passed over.
  for (const auto& component : world.Components())
    meshes.push_back(dynamic_cast<MeshRenderer&>(*component).mesh);
  return meshes;
}

TEST(Worlds, NothingTallerThanAFlowerStandsWherePetsWalk) {
  constexpr float kFlowerHeight = 0.45f, kPetHeight = 2;
  Runtime runtime;
  for (const auto& [place, centre, radius] : kOpenGrounds) {
    int obstacles = 0;
    for (const MeshRef& mesh : MeshesOf(place)) {
      for (const Vertex& vertex : mesh->Data().vertices) {
        const Vec3 at = vertex.position;
        // The height is dropped before measuring, so the radius is a distance along the ground.
        // Vertices at 0.45 or below, or at 2 and above, do not count.
        obstacles += at.y > kFlowerHeight && at.y < kPetHeight && Distance(WithY(at, 0), centre) < radius;
      }
    }
    EXPECT_EQ(obstacles, 0) << "place " << static_cast<int>(place);
  }
}

TEST(Worlds, TheArenaCameraShowsBothLanesAtBothEnds) {
  Runtime runtime;
  GameObject& object = GameObject::Create("Camera");
  AddWorldCamera(object, Place::Arena);
  const Viewpoint view = object.Get<Camera>()->View();
  const Rect screen{{0, 0}, {1, 1}};
  // The far corners are 2.5 up, so the view needs headroom there too.
  for (const Vec3 corner : {Vec3{-1.7f, 0, 6}, {1.7f, 0, 6}, {-1.7f, 2.5f, 16}, {1.7f, 2.5f, 16}}) {
    EXPECT_TRUE(screen.Contains(view.WorldToViewport(corner)));
  }
}

}  // namespace
}  // namespace wyldra::art
