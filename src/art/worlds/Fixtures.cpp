/*
 * Builds fences, fairground pieces, street furniture and houses out of a few primitives and flat
 * panels. Small helpers make the parts that recur, such as pennants, striped cloth, windows and
 * doors, and the public functions move, turn, colour and add them up. Fronts look towards -z, so a
 * detail that belongs on top of a surface gets a slightly smaller z than that surface; with equal
 * depths the two would flicker.
 */
#include "art/worlds/Fixtures.h"

#include <cmath>

#include "art/modelling/Primitives.h"
#include "art/worlds/Flats.h"

namespace wyldra::art {
namespace {

constexpr Rgb kIron = 0x555d88;
constexpr Rgb kStone = 0xe6e0ee;
constexpr float kStoreyHeight = 2.3f;

Shape Pole(float radius, float height) { return Lathe({{radius, 0}, {radius, height}}, 6); }

/// A triangle that faces -z and hangs from its edge at the origin.
Shape Pennant(float width, float length) {
  // At v = 0 the width shrinks to nothing, which makes the tip, `length` below the edge. Turned by
  // 180 degrees about z it points up, by 90 it points to +x.
  return EvenlyLit(Surface(1, 1, [=](float u, float v) {
    return Vec3{(u - 0.5f) * width * v, (v - 1) * length, 0};
  }));
}

/// A profile swept into twelve gores, cream and coloured by turns.
Shape Gored(const std::vector<Vec2>& profile, Rgb stripe) {
  // The sign of the sine flips every 30 degrees, which is the width of one of the twelve sides, so
  // each side has a single colour.
  return Lathe(profile, 12).Patterned([=](Vec3 p) {
    return std::sin(6 * std::atan2(p.z, p.x)) > 0 ? stripe : kCream;
  });
}

/// Slopes down and forward from the origin.
Shape Awning(float width, Rgb stripe) {
  constexpr int kStripes = 7;
  const float each = width / kStripes;
  Shape awning;
  for (int i = 0; i < kStripes; ++i) {
    const Shape cloth =
        Patch(each, 1).At(0, 0, -0.5f).Turned(-45, 0, 0) + Upright(Disc(each / 2, 8)).At(0, -0.7f, -0.69f);
    // Seven stripes and the integer division 7 / 2 = 3 put the offsets at -3 to 3 stripe widths,
    // which centres the awning. Both outer stripes get the `stripe` colour.
    awning += cloth.At((i - kStripes / 2) * each, 0, 0).Painted(i % 2 ? kCream : stripe);
  }
  return EvenlyLit(awning);
}

Shape Window(float width, float height) {
  // The pane spans x from 0.04 to width / 2 - 0.08, and its pair mirrors it. Bar and side frames
  // are therefore 0.08 wide at any window width.
  const Shape pane =
      Panel(width / 2 - 0.12f, height - 0.2f).Graded(0xc9ecff, 0x6cb8ee).At(width / 4 - 0.02f, 0, -0.03f);
  return Panel(width, height).Painted(kCream) + pane.Paired();
}

Shape Door() {
  return (Panel(0.9f, 1.3f).At(0, 0.65f, 0) + Upright(Disc(0.45f, 12)).At(0, 1.3f, 0)).Painted(0x9a5f3c) +
         Upright(Disc(0.06f, 5)).At(0.28f, 0.8f, -0.03f).Painted(kFairYellow);
}

}  // namespace

Shape RailFence(float length, Rgb color) {
  // Only the -x end has a post. In a row of lengths, the open end of one meets the post of the
  // next, and the last needs a post from elsewhere.
  const Shape post = Lathe({{0.09f, 0}, {0.09f, 0.78f}, {0, 0.88f}}, 6).At(-length / 2, 0, 0);
  const Shape rail = Block(length, 0.11f, 0.06f);
  return (post + rail.At(0, 0.25f, 0) + rail.At(0, 0.55f, 0)).Painted(color);
}

Shape PicketFence(float length) {
  constexpr float kSpacing = 0.42f;
  const Shape picket =
      Panel(0.26f, 0.9f).At(0, 0.45f, 0) + Pennant(0.26f, 0.18f).Turned(0, 0, 180).At(0, 0.9f, 0);
  Shape fence = Panel(length, 0.12f).At(0, 0.6f, 0.04f).Painted(0xe8dcc8);
  // Rounding to whole pickets stretches or squeezes the spacing to fit: a length of 2 gives 5
  // pickets, 0.4 apart, from -0.8 to 0.8.
  const int pickets = std::lround(length / kSpacing);
  for (int i = 0; i < pickets; ++i)
    fence += picket.At(length * ((i + 0.5f) / pickets - 0.5f), 0, 0).Graded(0xeee6e0, 0xffffff);
  return EvenlyLit(fence);
}

Shape Flagpole(Rgb color, float height) {
  return Pole(0.05f, height).Painted(kCream) + Sphere(0.11f, 6).At(0, height, 0).Painted(kFairYellow) +
         EvenlyLit(Pennant(0.6f, 0.95f).Turned(0, 0, 90)).At(0.04f, height - 0.42f, 0).Painted(color);
}

Shape Bunting(float length) {
  const auto hang = [=](float share) {
    return Vec3{(share - 0.5f) * length, -0.35f * length * share * (1 - share), 0};
  };
  const int flags = std::lround(length / 0.55f);
  Shape bunting = EvenlyLit(Surface(flags, 1, [&](float u, float v) {
                    return hang(u) + kUp * (v * 0.04f);
                  })).Painted(kCream);
  for (int i = 0; i < flags; ++i) {
    const float share = (i + 0.5f) / flags;
    // The turn follows the string. Its slope at the ends is 0.35, or about 19 degrees, and 38 *
    // 0.5 is 19; in the middle both are 0.
    bunting += Pennant(0.42f, 0.5f)
                   .Turned(0, 0, 38 * (share - 0.5f))
                   .At(hang(share))
                   .Painted(kFairColors[i % kFairColors.size()]);
  }
  return bunting;
}

Shape Tent(Rgb stripe) {
  return Gored({{1.7f, 0}, {1.6f, 1.7f}, {1.95f, 1.65f}, {0.8f, 2.5f}, {0, 3.5f}}, stripe) +
         Flagpole(kFairYellow, 1).At(0, 3.3f, 0) +
         Pennant(1.1f, 1.5f).Turned(0, 0, 180).At(0, 0, -1.72f).Painted(0x5a3f70);
}

Shape Parasol(Rgb stripe) {
  return (Gored({{0, 2.4f}, {1.5f, 2.1f}, {1, 2.6f}, {0, 2.85f}}, stripe) + Pole(0.05f, 2.6f).Painted(kCream))
      .Turned(-8, 0, 8);
}

Shape Windmill() {
  const Shape sail = Panel(0.14f, 3.2f).At(0, 1.6f, -0.03f).Painted(0x9a5f3c) +
                     Panel(0.8f, 2.3f).At(0.42f, 2, 0).Painted(0xffffff);
  Shape mill = Lathe({{1.6f, 0}, {1.05f, 4.6f}}, 12).Painted(0xffe9c4) +
               Cone(1.45f, 1.8f).At(0, 4.5f, 0).Painted(kFairRed) + Door().At(0, 0, -1.62f);
  // The hub lies at z = -1.7, so the sails clear the tower even at its foot, where the radius is
  // 1.6.
  for (int i = 0; i < 4; ++i) mill += EvenlyLit(sail.Turned(0, 0, 35 + 90 * i)).At(0, 4.6f, -1.7f);
  return mill;
}

Shape Lighthouse() {
  Shape tower;
  for (int i = 0; i < 5; ++i) {
    // Each band starts with the radius and height at which the one below ends: the first ends at
    // 1.38 and 1.4. Change both points together, or steps appear.
    tower += Lathe({{1.5f - 0.12f * i, 1.4f * i}, {1.38f - 0.12f * i, 1.4f * (i + 1)}}, 12)
                 .Painted(i % 2 ? 0xffffff : kFairRed);
  }
  return tower + Cylinder(1.25f, 0.25f, 10).At(0, 7, 0).Painted(kIron) +
         Pole(0.7f, 1.1f).At(0, 7.2f, 0).Painted(0xfff0a0) +
         Cone(1.1f, 1, 10).At(0, 8.2f, 0).Painted(kFairRed);
}

Shape Bench() {
  const Shape slat = Block(2, 0.18f, 0.07f);
  const Shape boards =
      Block(2, 0.09f, 0.6f).At(0, 0.45f, 0) + slat.At(0, 0.66f, 0.3f) + slat.At(0, 0.92f, 0.3f);
  return boards.Painted(0xe09a55) +
         (Block(0.1f, 0.45f, 0.5f).At(0.8f, 0, 0) + Block(0.1f, 1.1f, 0.08f).At(0.8f, 0, 0.38f))
             .Paired()
             .Painted(kIron);
}

Shape StreetLamp() {
  return (Lathe({{0.22f, 0}, {0.16f, 0.6f}, {0.07f, 0.75f}, {0.06f, 3.2f}}, 6) +
          Spike(0.42f, 0.35f, 6).At(0, 3.75f, 0))
             .Painted(kIron) +
         EvenlyLit(Lathe({{0, 3.15f}, {0.18f, 3.2f}, {0.32f, 3.75f}}, 6)).Painted(0xfff0a0);
}

Shape Fountain() {
  // The first profile climbs the outer wall, crosses the rim and comes down inside to 0.4. The
  // water at 0.48 has a radius of 2, slightly more than the basin there, so no gap shows at its
  // edge.
  const Shape basin = Lathe({{2.2f, 0}, {2.3f, 0.6f}, {2, 0.62f}, {1.95f, 0.4f}}, 18) +
                      Lathe({{0.5f, 0.4f}, {0.25f, 1.3f}, {1.1f, 1.7f}, {1.1f, 1.85f}, {0, 1.85f}}, 12);
  const Shape jet = Tube({{{0, 1.9f, 0}, 0.09f},
                          {{0.35f, 2.9f, 0}, 0.09f},
                          {{1.15f, 2.4f, 0}, 0.07f},
                          {{1.55f, 0.5f, 0}, 0.05f}},
                         4, 3);
  return basin.Painted(kStone) +
         EvenlyLit(Disc(2, 18).At(0, 0.48f, 0) + jet.Around(6)).Graded(0x6cc8f7, 0xd5f3ff);
}

Shape MarketStall(Rgb stripe) {
  Shape stall = Block(2.6f, 0.9f, 1).Painted(kTimber) +
                Pole(0.05f, 2.6f).At(1.25f, 0, 0).Paired().Painted(kCream) +
                Awning(2.9f, stripe).At(0, 2.9f, 0.1f);
  for (int i = 0; i < 4; ++i)
    stall += Ellipsoid(0.28f, 0.22f, 0.28f, 6).At(0.6f * i - 0.9f, 1, -0.2f).Painted(kFairColors[i]);
  return stall;
}

Shape House(const HouseStyle& style) {
  constexpr float kHalf = kHouseWidth / 2, kDepth = 4, kGable = 2;
  const float eaves = style.storeys * kStoreyHeight + 0.3f;
  // The slab spans x from -0.255 to 3.545 before it is tilted by atan(2 / 2.5), about 38.7
  // degrees. The bit beyond the ridge equals thickness times slope, 0.32 * 0.8, so the top edges
  // of the two slabs meet exactly above the ridge. At the other end it overhangs the 3.2 long
  // gable edge by about 0.34.
  const Shape slope = Block(3.8f, 0.32f, kDepth + 0.7f)
                          .At(1.645f, 0, 0)
                          .Turned(0, 0, -glm::degrees(std::atan(kGable / kHalf)));
  const Shape body =
      Extruded({{-kHalf, 0}, {kHalf, 0}, {kHalf, eaves}, {0, eaves + kGable}, {-kHalf, eaves}}, kDepth)
          .Faceted();

  Shape front = Door().At(-1.3f, 0, 0) + Window(2, 1.2f).At(0.9f, 1.25f, 0) +
                Upright(Disc(0.36f, 10)).At(0, eaves + 0.7f, 0).Painted(kCream);
  // Starts at 1 because the ground floor already has its door and wide window.
  for (int storey = 1; storey < style.storeys; ++storey)
    front += Window(1.1f, 1.3f).At(1.15f, storey * kStoreyHeight + 1.35f, 0).Paired();
  // An awning colour of 0 means none, so a black one can't be had. It hangs between the door's top
  // at 1.75 and the upper windows, which begin at 3.0.
  if (style.awning) front += Awning(kHouseWidth - 0.5f, style.awning).At(0, 2.9f, -0.05f);

  return body.Painted(style.wall) +
         (slope.Paired().At(0, eaves + kGable, 0) + Block(0.6f, 1.6f, 0.6f).At(1.5f, eaves + 0.6f, 0))
             .Painted(style.roof) +
         front.At(0, 0, -kDepth / 2 - 0.04f);
}

}  // namespace wyldra::art
