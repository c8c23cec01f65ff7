/*
 * Lays out a round square, ring by ring: paving, lamps with furniture between them, a road, a
 * closed circle of houses and a clock tower behind. Paving and road are flats in the backdrop,
 * while everything that stands is placed by heading and distance with its front to the middle. The
 * radii depend on one another, so widening one ring means checking its neighbours.
 */
#include <cmath>

#include "art/modelling/Primitives.h"
#include "art/worlds/Fixtures.h"
#include "art/worlds/Flats.h"
#include "art/worlds/Layouts.h"
#include "art/worlds/Nature.h"

namespace wyldra::art {
namespace {

constexpr float kPavedRadius = 20;
constexpr float kRoadRadius = 25;
constexpr float kHouseRadius = 29;
constexpr float kCourseWidth = 1;
constexpr float kJointWidth = 0.05f;

constexpr HouseStyle kHouses[] = {{0xffd9a8, 0xd9604f, 2, kFairRed},
                                  {0xb8e0f5, 0x5a6fb0, 3},
                                  {0xffc2c8, 0x9a5a8a, 2, kFairBlue},
                                  {0xfff0b8, 0xe08048, 3},
                                  {0xc4e8c0, 0x3f8f80, 2, 0xffa733},
                                  {0xdccdf5, 0x6f58b0, 3},
                                  {0xf5b090, 0x8a4a48, 2}};

/// Flagstones in rings about the middle, every fifth ring of brick.
Shape Paving() {
  constexpr Rgb kStones[] = {0xe8e0dc, 0xdfd7d8, 0xefe7e0};
  constexpr Rgb kBricks[] = {0xe8b49c, 0xe0a690, 0xefc0a6};
  RandomGenerator random;
  Shape paving = Disc(kCourseWidth - kJointWidth).Painted(kBricks[0]);
  for (int course = 1; course * kCourseWidth < kPavedRadius; ++course) {
    const float inner = course * kCourseWidth;
    // Rings get more stones as they grow, from 12 in course 1 to 60 from course 9 on; after that
    // the stones grow wider instead.
    const int stones = std::min(6 * course + 6, 60);
    // Turns the joint's width into an angle at the inner edge. In course 1 that is 30 - 2.9 = 27.1
    // degrees of stone, and the floor shows through the rest.
    const float sweep = 360.0f / stones - glm::degrees(kJointWidth / inner);
    const Shape stone = Surface(
        1, 1, [&](float u, float v) { return Polar(u * sweep, inner + v * (kCourseWidth - kJointWidth)); });
    for (int i = 0; i < stones; ++i) {
      paving += stone.Turned(0, (i + 0.5f * course) * 360 / stones, 0)
                    .Painted((course % 5 ? kStones : kBricks)[random.Int(0, 3)]);
    }
  }
  return paving;
}

Shape Planter() {
  return Cylinder(0.9f, 0.5f, 8).Painted(0xd98a62) + BerryBush(0xff9cbb).Scaled(0.85f).At(0, 0.45f, 0);
}

Shape ClockTower() {
  const Shape hands = Panel(0.14f, 0.95f).At(0, 0.42f, 0) + Panel(0.7f, 0.14f).At(0.3f, 0, 0);
  const Shape clock = Upright(Band(1.15f, 1.35f, 20).Painted(kFairYellow) + Disc(1.15f, 20)) +
                      hands.At(0, 0, -0.05f).Painted(0x3b2a4d);
  return Block(3.8f, 14, 3.8f).Painted(0xf5dcc0) +
         Spike(3.2f, 3.6f, 4).Faceted().Turned(0, 45, 0).At(0, 14, 0).Painted(0x4fa89c) +
         clock.At(0, 12, -1.95f);
}

}  // namespace

Diorama TownSquareLayout() {
  Diorama world([](Vec3) { return Color::Hex(0xcfc4c8); });
  world.Lay(Paving() + Band(kPavedRadius + 0.5f, kRoadRadius).Painted(0x8f92ad), 1);

  // Counts along the circle of the fronts, half a house depth further in, where room is tightest:
  // 169.6 / 5 = 33.9. Rounding down to 33 leaves small gaps instead of overlaps.
  const int houses = static_cast<int>(2 * kPi * (kHouseRadius - 2) / kHouseWidth);
  for (int i = 0; i < houses; ++i)
    world.PutFacingIn(House(kHouses[i % std::size(kHouses)]), 360.0f * i / houses, kHouseRadius);
  // Stands behind the first house, whose two storeys end in a ridge at 6.9, well below the clock
  // at 12.
  world.PutFacingIn(ClockTower(), 1, kHouseRadius + 8);

  constexpr int kLamps = 12;
  constexpr float kLampRadius = 19, kBay = 360.0f / kLamps;
  const std::vector<Shape> furniture{Fountain(),
                                     MarketStall(kFairRed),
                                     Bench() + Planter().At(2.3f, 0, 0).Paired(),
                                     LeafyTree(kBlossom, 11),
                                     MarketStall(kFairBlue),
                                     Bench() + Planter().At(2.3f, 0, 0).Paired()};
  const float halfBay = glm::radians(kBay / 2);
  for (int i = 0; i < kLamps; ++i) {
    world.PutFacingIn(StreetLamp(), (i + 0.5f) * kBay, kLampRadius, 0.4f);
    world.PutFacingIn(furniture[i % furniture.size()], i * kBay, kLampRadius - 1.2f);
    // Every other bay gets a string between its two lamps. The lamps stand 15 degrees to either
    // side, so the chord is 2 * 19 * sin(15), about 9.8 long, and its middle is 19 * cos(15),
    // about 18.4, from the centre.
    if (i % 2)
      world.PutFacingIn(Bunting(2 * kLampRadius * std::sin(halfBay)).At(0, 3.2f, 0), i * kBay,
                        kLampRadius * std::cos(halfBay));
  }
  // The highest roofs reach about 17 degrees as seen from the middle, so the clouds start at 19.
  for (int i = 0; i < kLamps; ++i) world.Cloud((i + 0.35f) * kBay, 19 + 5 * (i % 3), 1.2f);
  return world;
}

}  // namespace wyldra::art
