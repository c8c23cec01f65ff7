/*
 * Lays out the battle arena: a sandy track running along z from 0 to 20, fenced on both sides,
 * with a gateway and two grandstands beyond its end and trees and hills behind. The small
 * functions build single props around their own origin, and ArenaLayout places them. Most props
 * come in pairs from one loop over the two sides, where the sign of x also picks colours and
 * turns.
 */
#include <cmath>

#include "art/modelling/Outlines.h"
#include "art/modelling/Primitives.h"
#include "art/worlds/Fixtures.h"
#include "art/worlds/Flats.h"
#include "art/worlds/Layouts.h"
#include "art/worlds/Nature.h"

namespace wyldra::art {
namespace {

constexpr float kTrackWidth = 4.6f;
constexpr float kTrackEnd = 20;
constexpr float kFenceX = 3.1f;
constexpr float kFenceSpan = 2;
constexpr Rgb kSand = 0xf5dca6;

// The eyes join after the coat is painted, so that its colour covers only the body and ears.
Shape Spectator(Rgb coat) {
  const Shape eye = Upright(Disc(0.04f, 5)).At(0.11f, 0.42f, -0.3f).Painted(0x3b2a4d);
  return (Ellipsoid(0.3f, 0.34f, 0.3f, 8).At(0, 0.32f, 0) +
          Spike(0.11f, 0.3f, 4).Turned(0, 0, -20).At(0.14f, 0.55f, 0).Paired())
             .Painted(coat) +
         eye.Paired();
}

Shape Grandstand(Rgb color) {
  constexpr std::array<Rgb, 7> kCoats{0xff7a3d, 0x4aa8f0, 0xfff1dc, 0x74cc58, 0xff9cbb, 0xb4bfd0, 0xd9a05b};
  constexpr int kSeats = 5;
  Shape stand;
  for (int row = 0; row < 3; ++row) {
    const float height = 0.6f * (row + 1);
    stand += Block(4.2f, height, 0.9f).At(0, 0, 0.9f * row).Painted(row % 2 ? kCream : color);
    for (int seat = 0; seat < kSeats; ++seat) {
      // Steps of 3 through 7 coats never repeat within a row of five: the offsets are 0, 3, 6, 2
      // and 5. The stand's colour shifts where the sequence starts. Odd rows sit 0.2 to the side,
      // so that spectators look out between those in front.
      stand += Spectator(kCoats[(seat * 3 + row * 2 + color) % kCoats.size()])
                   .At(0.78f * seat - 1.65f + 0.2f * (row % 2), height, 0.9f * row);
    }
  }
  return stand + Flagpole(color, 4).At(2.05f, 0, 2.2f) + Flagpole(color, 4).At(-2.05f, 0, 2.2f) +
         Bunting(4.1f).At(0, 3.2f, 2.2f);
}

Shape Gateway() {
  const Shape tower =
      Cylinder(0.36f, 3.3f, 10).Painted(kCream) + Cone(0.56f, 0.9f, 10).At(0, 3.25f, 0).Painted(kFairViolet);
  const Shape arch = Tube({{{-1.9f, 2.7f, 0}, 0.24f}, {{0, 3.4f, 0}, 0.28f}, {{1.9f, 2.7f, 0}, 0.24f}}, 8, 5)
                         .Painted(kFairViolet);
  return tower.At(1.95f, 0, 0).Paired() + arch +
         EvenlyLit(Puffed(StarOutline(), 0.4f)).Scaled(1.3f).At(0, 3.5f, -0.4f).Graded(0xffb62e, 0xffe680);
}

void LayTrack(Diorama& world) {
  // Wider and longer than the sand by 0.3, so a darker rim of 0.15 shows on each side.
  world.Lay(Patch(kTrackWidth + 0.3f, kTrackEnd + 0.3f).At(0, 0, kTrackEnd / 2).Painted(0xe0bd80), 1);
  world.Lay(Patch(kTrackWidth, kTrackEnd).At(0, 0, kTrackEnd / 2).Painted(kSand), 2);
  // Carries the sand on under the gateway. It runs from z 20.15, where the rim ends, to 28.15, so
  // the two pieces on layer 1 meet without overlapping.
  world.Lay(Patch(3, 8).At(0, 0, kTrackEnd + 4.15f).Painted(kSand), 1);
  Shape marks = Patch(0.06f, kTrackEnd - 0.4f).At(kTrackWidth / 2 - 0.2f, 0, kTrackEnd / 2).Paired();
  // The dashes start at 1 and the last is centred on 18.5, fifteen in all. Each is 0.65 long,
  // which leaves gaps of 0.6.
  for (float z = 1; z < kTrackEnd - 0.5f; z += 1.25f) marks += Patch(0.07f, 0.65f).At(0, 0, z);
  const Shape spots = Band(0.68f, 0.76f, 28).At(1, 0, 0).Paired();
  world.Lay(
      marks.Painted(kCream) + spots.At(0, 0, 6).Painted(0x8ccaf5) + spots.At(0, 0, 16).Painted(0xf89aa0), 3);
}

}  // namespace

Diorama ArenaLayout() {
  Diorama world(Mottled(0x62c25c, 0xaee47e, 36), kArenaEye, {-32, 32});
  LayTrack(world);
  for (const float side : {-1.0f, 1.0f}) {
    // Six panels, centred on z 9 to 19, each turned to run along the track. The step equals a
    // panel's length, so they join up.
    for (float z = 9; z < kTrackEnd; z += kFenceSpan)
      world.Put(RailFence(kFenceSpan, kCream), {side * kFenceX, 0, z}, 90);
    // The posts at 16 are violet and those at the track's end yellow. Scaling x by the side
    // mirrors one of each pair.
    for (const float z : {16.0f, 20.0f}) {
      world.Put(Flagpole(z < kTrackEnd ? kFairViolet : kFairYellow, 2).Scaled(side, 1, 1),
                {side * kFenceX, 0, z});
    }
    world.Put(Grandstand(side < 0 ? kFairBlue : kFairRed), {side * 4.9f, 0, 26}, side * 16);
    world.Put(BerryBush(side < 0 ? 0xffffff : 0xff9cbb), {side * 4.6f, 0, 20}, 0, 1);
    world.Put(Tent(side < 0 ? kFairRed : kFairViolet).Scaled(1.4f), {side * 9.5f, 0, 50}, 0, 3);
  }
  world.Put(Gateway(), {0, 0, 27});
  // True beyond 2.6 from the middle line, 0.3 clear of the sand's edge at 2.3, so that no flowers
  // or grass grow on the track.
  const auto offTrack = [](Vec3 at) { return std::abs(at.x) > kTrackWidth / 2 + 0.3f; };
  world.Strew(Flowers(), {90, 8, 25, 0, offTrack});
  world.Strew({GrassTuft()}, {110, 8, 25, 0, offTrack});
  world.Strew({LeafyTree(kGreenLeaves, 9), LeafyTree(kLimeLeaves, 9), FirTree(7)}, {16, 52, 68, 1.5f});
  world.Hills(75, 7, 17, 0x9fdf86, 0x7fd08a);
  world.Hills(110, 12, 13, 0x9ad8b8, 0x84c8b8);
  world.Cloud(-8, 6.5f, 0.8f);
  world.Cloud(7, 8, 0.9f);
  return world;
}

}  // namespace wyldra::art
