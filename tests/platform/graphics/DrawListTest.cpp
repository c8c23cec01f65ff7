#include "platform/graphics/DrawList.h"

#include <gtest/gtest.h>

namespace wyldra {
namespace {

// A box two units across; `built` counts how often it is meshed.
MeshRef Box(int& built, MeshRef plainer = {}) {
  return MakeMesh(
      [&built] {
        ++built;
        return MeshData{.vertices = {{.position = Vec3(-1)}, {.position = Vec3(1)}}, .indices = {0, 1, 0}};
      },
      std::move(plainer));
}

Mat4 At(Vec3 position, float scale = 1) { return ComposeMatrix(position, Quat(1, 0, 0, 0), Vec3(scale)); }

TEST(WorldViewTest, AMeshThatLooksSmallIsDrawnByItsPlainerStandIn) {
  int fineBuilt = 0;
  int plainBuilt = 0;
  const MeshRef plain = Box(plainBuilt);
  const MeshRef fine = Box(fineBuilt, plain);
  const MaterialRef material = MakeMaterial({});
  // With a field of view of 60 degrees, the box's radius of sqrt(3) spans a little over a fifth of the
  // view's height 7 away.
  const std::pair<float, MeshRef> cases[] = {{3, fine}, {6.5f, fine}, {7.5f, plain}, {80, plain}};
  for (const auto& [away, expected] : cases) {
    WorldView view;
    view.Add({.mesh = fine, .material = material, .transform = At({0, 0, away})});
    ASSERT_EQ(view.solids.size(), 1u) << away;
    EXPECT_EQ(view.solids.front().mesh, expected) << away;
  }
  EXPECT_EQ(plainBuilt, 1);

  // Ten times larger, the same mesh farther away is big enough to keep.
  WorldView view;
  view.Add({.mesh = fine, .material = material, .transform = At({0, 0, 50}, 10)});
  EXPECT_EQ(view.solids.front().mesh, fine);
}

TEST(WorldViewTest, AFarMeshWithAStandInIsNeverBuiltInFull) {
  int fineBuilt = 0;
  int plainBuilt = 0;
  WorldView view;
  view.Add({.mesh = Box(fineBuilt, Box(plainBuilt)), .material = MakeMaterial({}),
            .transform = At({0, 0, 50})});
  EXPECT_EQ(fineBuilt, 0);
  EXPECT_EQ(plainBuilt, 1);
}

}  // namespace
}  // namespace wyldra
