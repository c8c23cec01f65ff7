/*
 * Builds the toys and sports items out of primitives, with each function returning a complete
 * Shape. Small parts are modelled about the origin, then turned and moved into place, so the order
 * of the chained calls matters. Patterns that read a point's coordinates are applied before the
 * shape is turned. Curved lines such as seams and nets are sampled into knots for Tube, with Rods
 * for the straight strands.
 */
#include "art/items/models/Toys.h"

#include <array>

#include "art/items/models/Trimmings.h"

namespace wyldra::art {

using namespace paint;

Shape Balloon() {
  const auto taper = [](Vec3 p) {
    // Widens the top and narrows the bottom: the girth is 1.15 at y = 0.5 and 0.85 at y = -0.5.
    const float girth = 1 + 0.3f * p.y;
    return Vec3{p.x * girth, p.y, p.z * girth};
  };
  const Shape skin = Ellipsoid(0.42f, 0.5f, 0.42f, 30).Warped(taper).Graded(0xe2dce8, kWhite);
  const Shape string = Tube({{{0, -0.56f, 0}, 0.009f},
                             {{0.05f, -0.68f, 0}, 0.009f},
                             {{-0.04f, -0.8f, 0}, 0.009f},
                             {{0.03f, -0.92f, 0}, 0.009f}},
                            4);
  // The knot's cone spans -0.58 to -0.46, so its tip is buried in the skin and its base covers the
  // string's upper end.
  return skin + Cone(0.065f, 0.12f, 8).At(0, -0.58f, 0) + string.Outlined(0.5f);
}

Shape TeddyBear() {
  constexpr Rgb kFur = 0xcf8f52, kPatch = 0xffe3b8;
  Shape head = Sphere(0.27f, 16).Painted(kFur) + Face(0.27f, 0.038f);
  head += (Ellipsoid(0.1f, 0.1f, 0.06f, 10).Painted(kFur) + Dab(0.11f, 0.11f, kPatch).At(0, 0, 0.048f))
              .At(0.2f, 0.21f, 0)
              .Paired();
  head += Ellipsoid(0.105f, 0.08f, 0.07f, 10).At(0, -0.08f, 0.23f).Painted(kPatch).Outlined(0.4f) +
          Dab(0.07f, 0.05f, kInk).At(0, -0.055f, 0.295f);
  Shape limbs = Tube({{{0.16f, 0.42f, 0}, 0.07f}, {{0.3f, 0.3f, 0.08f}, 0.085f}}, 8, 1).Painted(kFur);
  limbs += Tube({{{0.1f, 0.12f, 0.04f}, 0.1f}, {{0.21f, 0.1f, 0.23f}, 0.105f}}, 8, 1).Painted(kFur);
  // The pad is laid on a ball about the origin, then moved by the same offset as the foot's last
  // knot. Change the two together.
  limbs += LaidOn(Dab(0.12f, 0.13f, kPatch), Vec3(0.095f), 28, 5).At(0.21f, 0.1f, 0.23f);
  return head.Scaled(1.08f, 1, 1).At(0, 0.68f, 0) + limbs.Paired() +
         Ellipsoid(0.23f, 0.26f, 0.2f, 14).At(0, 0.26f, 0).Painted(kFur) +
         Ellipsoid(0.15f, 0.16f, 0.1f).At(0, 0.24f, 0.115f).Painted(kPatch).Outlined(0) +
         Sphere(0.07f, 8).At(0, 0.12f, -0.2f).Painted(kPatch) + BowTie(0.28f, kRed).At(0, 0.43f, 0.17f);
}

Shape Baseball() {
  constexpr int kStitches = 36;
  // Gives a point on the closed seam for a stitch number, which may be fractional. Normalizing
  // puts the curve at 0.497 from the centre, just under the ball's 0.5, so the thin tube is half
  // sunk into the leather.
  const auto seamAt = [](float stitch) {
    const float t = glm::radians(360 * stitch / kStitches);
    return 0.497f *
           glm::normalize(Vec3{0.72f * std::cos(t) + 0.28f * std::cos(3 * t),
                               0.72f * std::sin(t) - 0.28f * std::sin(3 * t), 0.9f * std::sin(2 * t)});
  };
  Shape thread;
  std::vector<TubeKnot> seam;
  // The loop includes kStitches itself, where the curve is back at its start, so that the tube
  // closes.
  for (int stitch = 0; stitch <= kStitches; ++stitch) {
    const Vec3 here = seamAt(stitch);
    // The cross product of the outward direction and a small step forwards lies along the surface
    // at right angles to the seam. The thread reaches 0.04 to either side.
    const Vec3 across = 0.04f * glm::normalize(glm::cross(here, seamAt(stitch + 0.1f) - here));
    seam.push_back({here, 0.01f});
    thread += Rod(here - across, here + across, 0.012f, 4);
  }
  return Sphere(0.5f, 22).Painted(0xfffaf0) +
         (thread + Tube(seam, 4, 2)).Painted(kRed).Outlined(0).Turned(0, 20, 35);
}

Shape Beachball() {
  constexpr std::array kPanels{kRed, kWhite, kBlue, kYellow, kWhite, kGreen};
  // The slices would meet in points at the poles, so white caps cover them from about 72 degrees
  // of latitude. The two white panels, 1 and 4, lie opposite each other.
  return Sphere(0.5f, 30)
      .Patterned(
          [&](Vec3 p) { return std::abs(p.y) > 0.4755f ? kWhite : kPanels[SliceOf(p, kPanels.size())]; })
      .Turned(52, 25, 0);
}

Shape TableTennisBall() {
  // The star is wrapped at 0.495, a little inside the ball, so its edges don't float above the
  // surface.
  return Sphere(0.5f, 20).Graded(0xff9a2a, 0xffc266) +
         FrontAndBack(StarBadge(0.3f, kWhite).Scaled(1, 1, 0.4f).Outlined(0), 0.495f, 0);
}

Shape TableTennisSet() {
  // The rubber starts 0.01 inside the blade and is 0.03 smaller in radius, which leaves a wooden
  // rim and no gap.
  const Shape blade = Cylinder(0.4f, 0.06f, 24).Painted(0xf3d29a) +
                      Cylinder(0.37f, 0.03f, 24).At(0, 0.05f, 0).Painted(kRed).Outlined(0);
  const Shape bat =
      blade.Turned(90, 0, 0) + RoundedBox({0.15f, 0.44f, 0.11f}, 0.04f).At(0, -0.54f, 0.03f).Painted(kWood);
  return bat.Turned(0, 15, 35) + TableTennisBall().Scaled(0.36f).At(-0.27f, -0.3f, 0.3f);
}

Shape Goal() {
  constexpr float kHalfWidth = 0.47f, kHeight = 0.6f, kFront = 0.2f, kPost = 0.028f;
  constexpr int kMeshesAcross = 10, kStripes = 5;
  // The net's side view: from the crossbar back, then down to the ground.
  const std::array<Vec3, 7> drape{{{0, kHeight, kFront},
                                   {0, 0.59f, 0.1f},
                                   {0, 0.55f, 0},
                                   {0, 0.43f, -0.08f},
                                   {0, 0.29f, -0.13f},
                                   {0, 0.15f, -0.17f},
                                   {0, 0.01f, -0.2f}}};
  const Vec3 side{kHalfWidth, 0, 0};
  // Copies the side view to a given x as one tube. It serves both the thin net strands and the
  // thicker side stays.
  const auto hung = [&](float x, float radius, int sides) {
    std::vector<TubeKnot> knots;
    for (const Vec3 point : drape) knots.push_back({point + Vec3{x, 0, 0}, radius});
    return Tube(knots, sides, 1);
  };
  Shape net;
  // The strands at the two ends are left out because the stays run there. With 10 meshes x goes
  // from -0.376 to 0.376.
  for (int i = 1; i < kMeshesAcross; ++i) net += hung(kHalfWidth * (2.0f * i / kMeshesAcross - 1), 0.005f, 3);
  for (const Vec3 point : drape) {
    net += Rod(point - side, point + side, 0.005f, 3);
    // Side strands run forwards from the drape to the goal mouth. The first two points are
    // skipped, as they lie close under the crossbar.
    if (point.z < 0.05f) net += Rod(point + side, {kHalfWidth, point.y, kFront}, 0.005f, 3).Paired();
    // Uprights drop to the ground from the four points behind the post that are higher than 0.2.
    if (point.z < kFront && point.y > 0.2f)
      net += Rod(point + side, {kHalfWidth, 0, point.z}, 0.005f, 3).Paired();
  }
  const auto striped = [&](float length, int stripes) {
    std::vector<Vec2> profile;
    // A ring at every stripe border lets the colour change exactly there. Even stripes are white,
    // so an odd count gives white at both ends.
    for (int i = 0; i <= stripes; ++i) profile.emplace_back(kPost, length * i / stripes);
    return Lathe(profile, 8).Patterned([&](Vec3 p) {
      return static_cast<int>(p.y / length * stripes) % 2 ? kRed : kWhite;
    });
  };
  const Shape post = striped(kHeight, kStripes) + Sphere(0.045f, 8).At(0, kHeight, 0).Painted(kYellow);
  const Shape stay =
      hung(kHalfWidth, 0.016f, 5) + Rod(drape.back() + side, {kHalfWidth, 0.01f, kFront}, 0.016f, 5);
  // The crossbar is built upright, and its turn lays it towards -x, so it starts at the +x post.
  // Its 9 stripes of about 0.104 come close to the posts' 0.12.
  return net.Glowing(0.7f).Outlined(0) + post.At(kHalfWidth, 0, kFront).Paired().Outlined(0.5f) +
         striped(2 * kHalfWidth, 2 * kStripes - 1)
             .Turned(0, 0, 90)
             .At(kHalfWidth, kHeight, kFront)
             .Outlined(0.5f) +
         (stay.Paired() + Rod(drape.back() - side, drape.back() + side, 0.016f, 5))
             .Painted(kBlue)
             .Outlined(0.4f);
}

}  // namespace wyldra::art
