/*
 * Lays out a round sandy island with the sea about it. The waterline lies near radius 17, so the
 * props for the beach stand at 16 or less, while boats and islets are set at 55 to 90, out in the
 * water. The sea is made of several rings from Water, stacked in layers that follow the same bays.
 * Larger props are placed by heading and distance and face the middle.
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

constexpr float kShoreRadius = 17;
constexpr Rgb kSand = 0xfbe5b0;

/// The sea between two distances from the waterline, which it follows round the island.
Shape Water(float from, float to, Rgb near, Rgb far) {
  constexpr int kColumns = 96;
  // Both waves make whole turns, 7 and 19, so the ring closes without a step where u returns to 0.
  // The larger wave is common to all rings, which keeps them in the same bays; `from` shifts the
  // smaller one, so that their edges are not exact copies.
  Shape water = Surface(kColumns, 1, [=](float u, float v) {
    const float bay = 0.7f * std::sin(u * 2 * kPi * 7) + 0.25f * std::sin(u * 2 * kPi * 19 + from);
    return Polar(u * 360, kShoreRadius + bay + std::lerp(from, to, v));
  });
  // The first kColumns + 1 points, 0 to 96, are the edge at `from`; the rest are the edge at `to`.
  // The colours blend between them.
  for (int i = 0; i < std::ssize(water.points); ++i)
    water.points[i].color = Color::Hex(i <= kColumns ? near : far);
  return water;
}

Shape Sandcastle() {
  const Shape turret = Lathe({{0.32f, 0}, {0.25f, 0.8f}, {0.33f, 0.8f}, {0, 1.2f}}, 8);
  // The corner of the block is at 0.6, 0.6, so one turret repeated four times round the middle
  // crowns every corner. The larger middle turret peaks at 1.68, which hides the foot of the
  // flagpole at 1.55.
  return (Block(1.2f, 0.5f, 1.2f) + turret.At(0.6f, 0, 0.6f).Around(4) + turret.Scaled(1.4f))
             .Painted(0xefc67e) +
         Flagpole(kFairRed, 1.4f).Scaled(0.5f).At(0, 1.55f, 0);
}

Shape SailingBoat() {
  const Shape hull = Extruded({{-1.5f, 0}, {1.4f, 0}, {2.2f, 0.8f}, {-1.9f, 0.8f}}, 1).Painted(kFairRed);
  const Shape sails = Extruded({{0.1f, 1}, {2, 1}, {0.1f, 4.6f}}, 0.05f).Painted(0xffffff) +
                      Extruded({{-1.6f, 1}, {-0.1f, 1}, {-0.1f, 3.8f}}, 0.05f).Painted(kFairYellow);
  return EvenlyLit(hull + sails);
}

Shape Islet() {
  const auto mound = [](float radius, float height) {
    return Lathe({{radius, 0}, {radius * 0.8f, height * 0.6f}, {radius * 0.4f, height * 0.93f}, {0, height}},
                 14);
  };
  // The sand is still 0.6 high at radius 6.4, so it buries the rim of the grass mound.
  return EvenlyLit(mound(8, 1).Painted(kSand) + mound(6.5f, 2.4f).Graded(0x5cbc68, 0x94de78));
}

Shape Starfish(Rgb color) {
  return Puffed(StarOutline(5, 0.42f), 0.25f).Scaled(0.42f).Turned(90, 0, 0).At(0, 0.04f, 0).Painted(color);
}

Shape Towel(Rgb stripe) {
  return Patch(1.2f, 2.2f).Painted(stripe) + Patch(0.2f, 2.2f).At(0.25f, 0.01f, 0).Paired().Painted(kCream);
}

}  // namespace

Diorama BeachLayout() {
  Diorama world(Mottled(0xf6d898, 0xffeec4, 14), kPlayEye);
  world.Lay(Water(-0.9f, 0.4f, 0xf3d9a4, 0xe6c690), 1);
  // The two rings overlap by 0.6, more than the 0.5 by which their smaller waves can differ, so no
  // gap opens. They share a colour at the join, and the slight lift keeps the overlap from
  // flickering.
  world.Lay(Water(0.2f, 7, 0x9ff0e6, 0x4fd0e8) + Water(6.4f, 120, 0x4fd0e8, 0x1f84e0).At(0, 0.004f, 0), 2);
  // The first strip of foam reaches from -0.1 to 0.7 and so covers the sea's inner edge at 0.2.
  world.Lay(Water(-0.1f, 0.7f, 0xffffff, 0xffffff) + Water(3.2f, 3.7f, 0xe0fcff, 0xc0f6f6) +
                Water(9, 9.7f, 0xb8f0fa, 0x8ce2f4),
            3);

  const Shape shell =
      EvenlyLit(Lathe({{0.14f, 0}, {0.1f, 0.07f}, {0, 0.1f}}, 8).Scaled(1, 1, 0.8f).At(0, 0.02f, 0));
  world.Strew({Starfish(0xff8f7a), Starfish(0xffb347), shell.Graded(0xe8d0e8, 0xffffff),
               shell.Graded(0xf59ab4, 0xffe0ea)},
              {52, 2, 15});
  // The strip's width is 0.11 * sin(u * pi), nothing at either end and widest in the middle, so
  // each ripple tapers to points.
  const Shape ripple = Surface(10, 1, [](float u, float v) {
    return Vec3{1.6f * u - 0.8f, 0.01f, 0.08f * std::sin(u * 3 * kPi) + 0.11f * v * std::sin(u * kPi)};
  });
  world.Strew({(ripple + ripple.At(0.35f, 0, 0.35f)).Painted(0xefcd8c)}, {40, 1.5f, 13});
  world.Strew({Rock().Scaled(1.4f)}, {11, 16, 19});
  // Palms at positive headings are mirrored by the negative x scale and are a little wider, so the
  // two sides do not look alike.
  for (const float heading : {-20.0f, 24.0f, -48.0f, 58.0f, 95.0f, -85.0f, 130.0f, -135.0f, 175.0f}) {
    world.PutFacingIn(PalmTree().Scaled(heading > 0 ? -1.2f : 1.1f, 1.2f, 1.2f), heading, 15, 1.1f);
  }
  for (const auto& [heading, stripe] :
       {std::pair{12.0f, kFairRed}, {-36.0f, kFairBlue}, {76.0f, kFairViolet}}) {
    world.PutFacingIn(Parasol(stripe) + Towel(stripe).At(0.8f, 0.04f, -0.5f), heading, 15.2f, 1.1f);
  }
  world.PutFacingIn(Sandcastle(), -12, 14.8f, 1.1f);
  world.PutFacingIn(Tent(kFairBlue), -110, 16);
  // The lighthouse starts at height 2, below the islet's crest of 2.4, so that the rounded ground
  // covers its foot.
  world.PutFacingIn(Islet() + Lighthouse().At(0, 2, 0), -2, 80);
  for (const float heading : {38.0f, -65.0f, 150.0f})
    world.PutFacingIn(Islet() + PalmTree().At(0, 2, 0), heading, 90);
  for (const float heading : {-9.0f, 32.0f, 100.0f}) world.PutFacingIn(SailingBoat(), heading, 55);
  world.Clouds(20);
  return world;
}

}  // namespace wyldra::art
