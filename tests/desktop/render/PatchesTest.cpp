#include <gtest/gtest.h>

#include "desktop/render/Patches.h"

namespace wyldra {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// Of the whole picture.
float Share(const Patches& patches) {
  float area = 0;
  for (const Patches::Box& box : patches.Boxes(kWidth, kHeight)) area += box.width * box.height;
  return area / (kWidth * kHeight);
}

// Level with the ground, a unit below the eye, from z = near to z = far. The eye looks along +z.
Quad GroundStrip(float near, float far) {
  return {
      .corners = {Vec3(-0.2f, -1, near), Vec3(-0.2f, -1, far), Vec3(0.2f, -1, far), Vec3(0.2f, -1, near)}};
}

TEST(Patches, QuadsCoverOnlyWhatLiesBeyondTheNearPlane) {
  const Viewpoint eye{.aspect = 0.5625f};
  const auto cover = [&](const Quad& quad) {
    Patches patches;
    patches.Cover(std::span(&quad, 1), eye.ViewProjection());
    return patches;
  };
  EXPECT_EQ(Share(cover(GroundStrip(-3, -1))), 0) << "wholly behind the eye";

  const Patches ahead = cover(GroundStrip(4, 6));
  EXPECT_GT(Share(ahead), 0);
  EXPECT_LT(Share(ahead), 0.05f);

  // It reaches behind the eye, yet shows only below the middle of the picture.
  const Patches across = cover(GroundStrip(-2, 6));
  EXPECT_GT(Share(across), Share(ahead));
  EXPECT_LT(Share(across), 0.5f);
  for (const Patches::Box& box : across.Boxes(kWidth, kHeight)) EXPECT_LT(box.y, kHeight / 2);
}

}  // namespace
}  // namespace wyldra
