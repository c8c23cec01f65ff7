/*
 * Lays out four green places: a stage round a pedestal, an open meadow, a forest clearing and a
 * fenced garden. Each starts with mottled ground, lays flat shapes on it in numbered layers,
 * places its landmarks and strews plants over rings given by count, near and far distance, with an
 * optional spacing and a test for allowed spots. Hills and clouds close the view. The rings and
 * landmarks are tuned to each other by distance, so moving one usually means checking its
 * neighbours.
 */
#include <cmath>

#include "art/modelling/Primitives.h"
#include "art/worlds/Fixtures.h"
#include "art/worlds/Flats.h"
#include "art/worlds/Layouts.h"
#include "art/worlds/Nature.h"

namespace wyldra::art {
namespace {

// Shapes the pedestal and also sinks the finished stage, by 0.16 - 0.03 = 0.13. As that happens
// last, every position in StageLayout is still measured from the ground.
constexpr float kPedestalHeight = 0.16f;

// Shared by the stage, the meadow and the garden. The nearer hills, at 75, stand just past the
// farthest trees, which are strewn out to 72.
void AddCountryHorizon(Diorama& world) {
  world.Hills(75, 6, 13, 0x9fdf86, 0x7fd08a);
  world.Hills(110, 13, 9, 0x9ad8b8, 0x84c8b8);
}

void AddWildFlowers(Diorama& world, int count, float near, float far) {
  world.Strew(Flowers(), {count, near, far});
  // Half as many tufts again as flowers, 285 for 190. Multiplying first matters, since 3 / 2 alone
  // would be 1 in whole numbers.
  world.Strew({GrassTuft()}, {count * 3 / 2, near, far});
}

Shape Pedestal() {
  const Shape side =
      Lathe({{1.06f, 0}, {1.08f, kPedestalHeight * 0.7f}, {1.04f, kPedestalHeight}}, 40).Painted(0xe8c88e);
  // The rings and the disc meet at 0.92 and 0.88, and the outer one ends at 1.04, the top radius
  // of the side. All use 40 segments, so that the edges coincide without gaps or overlaps.
  const Shape top = Band(0.92f, 1.04f, 40).Painted(0xfff6dc) + Band(0.88f, 0.92f, 40).Painted(0xf3d9a2) +
                    Disc(0.88f, 40).Painted(0xffefc9);
  return side + top.At(0, kPedestalHeight, 0);
}

}  // namespace

Diorama StageLayout() {
  Diorama world(Mottled(0x74cc62, 0xb4e682, 20), kStageEye, {-40, 40});
  world.Put(Pedestal(), {0, 0, 0});
  // Reaches past the pedestal's foot at 1.08, so a darker green rim shows round it, a little off
  // centre.
  world.Lay(Disc(1.2f, 40).At(0.04f, 0, -0.03f).Painted(0x5bb45a), 1);

  world.Put(LeafyTree(kGreenLeaves, 16), {-5.6f, 0, 17}, 0, 1.5f);
  world.Put(AppleTree(), {6.9f, 0, 21}, 0, 1.5f);
  world.Put(LeafyTree(kBlossom, 12), {-5.6f, 0, 33}, 0, 1.5f);
  world.Put(FirTree(10), {11, 0, 40}, 0, 1.4f);
  world.Put(Windmill(), {7.6f, 0, 53}, 10);
  world.Strew({LeafyTree(kLimeLeaves, 8), LeafyTree(kGreenLeaves, 8), FirTree(7)}, {12, 56, 72});
  // Four panels on each side, centred at x 3, 4.5, 6 and 7.5, leave an opening in the middle.
  // Those on the left are turned by 180 degrees.
  for (int i = 0; i < 4; ++i) {
    for (const float side : {-1.0f, 1.0f})
      world.Put(RailFence(1.5f, kCream), {side * (3 + 1.5f * i), 0, 14}, 90 + 90 * -side);
  }
  world.Put(BerryBush(0xffffff), {-3.3f, 0, 7}, 0, 1);
  world.Put(BerryBush(0xff9cbb), {3.9f, 0, 9}, 0, 1);
  world.Put(Rock().Scaled(0.6f), {2.3f, 0, 3.8f}, 0, 0.45f);
  world.Put(Mushroom(kFairRed).Scaled(0.7f), {-1.95f, 0, 3}, 0, 0.2f);
  AddWildFlowers(world, 30, 2.5f, 16);
  const std::vector<Shape> flowers = Flowers();
  // Deals the kinds of flower out in turn and starts again when they run out, so the spots need
  // not match their number. The spots are set by hand just outside the pedestal, mostly nearer
  // than the 2.5 at which the strewn flowers begin.
  int next = 0;
  for (const Vec3 at : {Vec3{-1.3f, 0, 0.3f},
                        {1.35f, 0, 0.7f},
                        {1.02f, 0, -1},
                        {-0.95f, 0, -1.25f},
                        {0.6f, 0, -2.3f},
                        {-0.55f, 0, -2.6f}}) {
    world.Put(flowers[next++ % flowers.size()].Scaled(0.6f) + GrassTuft().Scaled(0.55f).At(0.1f, 0, 0.08f),
              at);
  }

  AddCountryHorizon(world);
  world.Cloud(-7, 11.5f, 1);
  world.Cloud(9, 8.5f, 0.85f);
  world.Cloud(5, 15.5f, 0.6f);
  // The pet stands at the origin, so the top of the pedestal must be there.
  world.Raise(0.03f - kPedestalHeight);
  return world;
}

Diorama MeadowLayout() {
  Diorama world(Mottled(0x6cc85e, 0xb4e682, 34));
  AddWildFlowers(world, 190, 2.5f, 24);
  world.Strew({Bush(kLimeLeaves), BerryBush(0xffffff), Rock().Scaled(1.4f)}, {22, 26, 30, 1});
  world.Strew({LeafyTree(kGreenLeaves, 10), LeafyTree(kLimeLeaves, 10), LeafyTree(kBlossom, 10), FirTree(8)},
              {28, 29, 46, 1.5f});
  // No trees are strewn between 46 and 56, and the house at 50 and the tent at 48 stand in that
  // strip.
  world.Strew({FirTree(6), LeafyTree(kGreenLeaves, 6)}, {30, 56, 72});
  world.PutFacingIn(Windmill().Scaled(1.2f), 9, 40);
  world.PutFacingIn(House({0xffe9c4, kFairRed}), 130, 50);
  world.PutFacingIn(Tent(kFairBlue), -100, 48);
  AddCountryHorizon(world);
  world.Clouds(20);
  return world;
}

Diorama ClearingLayout() {
  Diorama world(Mottled(0xa8de6e, 0x3f9e5c, 22), kClearingEye);
  world.Lay(Scalloped(5.6f, 7, 0.16f, 12).At(0, 0, 2).Painted(0xc4dc80), 1);
  world.Lay(Scalloped(4.9f, 5, 0.2f, 16).At(0, 0, 2).Painted(0xe6cf96), 2);
  // Measured from the middle of the bare patch at z 2, not from the origin. A spot at z 6 is only
  // 4 away and is refused, while one at z -4 is 6 away and is allowed.
  const auto onGrass = [](Vec3 at) { return Distance(at, {0, 0, 2}) > 5.4f; };
  world.Strew({Rock().Scaled(0.17f)}, {10, 1, 5.5f});
  world.Strew(Flowers(), {56, 3, 14, 0, onGrass});
  world.Strew({GrassTuft().Scaled(1.3f)}, {130, 3, 15, 0, onGrass});
  world.Strew({Mushroom(kFairRed).Scaled(1.6f), Mushroom(0xffa733), Stump(), Rock()},
              {24, 14.5f, 15.5f, 0.5f});
  world.PutFacingIn(Log(), -14, 15.2f);
  // From here each ring begins beyond the end of the one before: bushes to 18, trees from 19 to
  // 23, firs from 26 to 33, then hills at 38. The low plants thus stay in front of the tall ones.
  world.Strew({Bush(kLimeLeaves).Scaled(1.3f), BerryBush(0xff9cbb).Scaled(1.3f)}, {18, 16, 18, 1.2f});
  world.Strew({FirTree(9).Scaled(1.35f), LeafyTree(kGreenLeaves, 11).Scaled(1.3f),
               LeafyTree(kAutumnLeaves, 11).Scaled(1.2f)},
              {30, 19, 23, 1.9f});
  world.Strew({FirTree(6).Scaled(1.6f)}, {44, 26, 33});
  world.Hills(38, 6, 13, 0x2f8460, 0x4aa878);
  world.Clouds(16);
  return world;
}

Diorama GardenLayout() {
  constexpr float kFenceRadius = 16.5f;
  constexpr int kFencePanels = 36;
  Diorama world(Mottled(0x7ed266, 0xa4e07a, 18), kPlayEye);
  // Paler stripes 1.8 wide alternate with equal stripes of plain ground: 1.8 to 3.6, 5.4 to 7.2,
  // and so on. The last ends at 14.4, exactly where the flower bed begins.
  for (int ring = 0; ring < 4; ++ring)
    world.Lay(Band(1.8f + 3.6f * ring, 3.6f + 3.6f * ring).Painted(0x98de74), 1);
  world.Lay(Band(14.4f, kFenceRadius).Painted(0xb98a5e), 1);
  // Seven stepping stones from z 13.6 down to 5.2. The sine swings them between about 0.5 and 2.5
  // in x, which makes the path wind.
  for (int i = 0; i < 7; ++i)
    world.Lay(Scalloped(0.55f, 3, 0.15f).At(1.5f + std::sin(i * 0.8f), 0, 13.6f - 1.4f * i).Painted(0xf3e6cc),
              2);
  // Each panel is a 36th of the circle, about 2.88 long, and turns 10 degrees from the last.
  // Because the length is worked out from the radius and the count, the fence still closes when
  // either changes.
  for (int i = 0; i < kFencePanels; ++i) {
    world.PutFacingIn(PicketFence(2 * kPi * kFenceRadius / kFencePanels), 360.0f * i / kFencePanels,
                      kFenceRadius);
  }
  std::vector<Shape> bedding = Flowers();
  for (Shape& flower : bedding) flower = flower.Scaled(2.4f);
  // Stays between 14.6 and 16, inside the bed of earth that spans 14.4 to 16.5, so that no flower
  // touches the lawn or the fence.
  world.Strew(bedding, {140, 14.6f, 16});
  world.Strew({Flowers().front(), GrassTuft()}, {110, 2, 14});
  world.PutFacingIn(House({0xffe9c4, kFairRed, 2, kFairBlue}), 6, 22);
  world.PutFacingIn(Bench(), -14, 14.6f);
  world.PutFacingIn(Parasol(kFairYellow), 30, 15.2f);
  // The centre lies on the house's heading but at 21, one nearer than the house itself, so the
  // space kept free reaches further in front of it than behind. Both the bushes and the trees
  // below need this test, as their rings pass through that space.
  const auto clearOfHouse = [](Vec3 at) { return Distance(at, Polar(6, 21)) > 4.2f; };
  world.Strew({BerryBush(0xff9cbb).Scaled(1.7f), Bush(kLimeLeaves).Scaled(1.7f)},
              {24, 17.8f, 18.5f, 0, clearOfHouse});
  world.Strew({AppleTree().Scaled(1.15f), LeafyTree(kBlossom, 11).Scaled(1.15f), LeafyTree(kLimeLeaves, 11)},
              {22, 20, 26, 1.6f, clearOfHouse});
  AddCountryHorizon(world);
  world.Clouds(20);
  return world;
}

}  // namespace wyldra::art
