/*
 * Builds the catching ring, the incense burners and the traps out of simple solids, joined with
 * `+` and coloured part by part. The traps share one cage, which takes its colours and finial from
 * a table and its door height from the caller, so shut and set traps cannot drift apart. The
 * burners likewise share a pot and a stick. Sizes are only relative where the caller rescales the
 * model.
 */
#include "art/items/models/CatchingGear.h"

#include <array>

#include "art/items/models/Trimmings.h"

namespace wyldra::art {
namespace {

using namespace paint;

struct TrapStyle {
  Rgb roof, stripe, bars, base;
  Shape (*finial)();
};

// Indexed by TrapKind, so the rows must keep its order. The finials are functions, as a shape
// cannot be built in a constant.
constexpr std::array<TrapStyle, 3> kTrapStyles{{
    {kOrange, kCream, 0xf3d29a, kWood,
     [] { return Torus(0.09f, 0.028f, 12, 6).Turned(90, 0, 0).Painted(kDarkWood); }},
    {kViolet, 0xc9b0ff, kGold, 0x6b45c8, [] { return Gem(0.3f, 0xff4f9a, 0xffd0e6).At(0, 0.06f, 0); }},
    {kBlue, 0xbdf0ff, 0xf0f6ff, 0x2a72c9, [] { return BoltBadge(0.42f, kYellow).At(0, 0.08f, 0); }},
}};

constexpr float kCageRadius = 0.37f;

// The bars that face +z are the door, which slides up by `doorLift`.
Shape Cage(TrapKind kind, float doorLift) {
  constexpr int kBars = 10;
  const TrapStyle& style = kTrapStyles[static_cast<int>(kind)];
  Shape cage = Cylinder(0.45f, 0.12f, 20).Painted(style.base) +
               Disc(kCageRadius, 20).At(0, 0.125f, 0).Painted(kCream).Outlined(0);
  for (int bar = 0; bar < kBars; ++bar) {
    // The half step below sets the bars at 18, 54 and so on to 342 degrees, so the first and last
    // stand on either side of +z.
    const bool isDoor = bar == 0 || bar == kBars - 1;
    // Only the foot of a door bar rises. Its top stays at 0.62, just inside the roof, so a lift of
    // 0.36 leaves a short bar from 0.46 and nothing pokes through.
    cage += Rod({0, 0.1f + (isDoor ? doorLift : 0), kCageRadius}, {0, 0.62f, kCageRadius}, 0.024f, 5)
                .Turned(0, (bar + 0.5f) * 360 / kBars, 0)
                .Painted(style.bars)
                .Outlined(0.6f);
  }
  cage += Lathe({{0, 0.6f}, {0.42f, 0.6f}, {0.4f, 0.7f}, {0.31f, 0.81f}, {0.17f, 0.88f}, {0, 0.9f}}, 20)
              .Patterned([&](Vec3 p) { return SliceOf(p, kBars) % 2 ? style.roof : style.stripe; });
  cage += Band(0.41f, 0.04f, 0.6f, style.base);
  // The heart also moves forward as it rises. At a lift of 0.36 it is at a height of 0.58 and 0.46
  // out, clear of the eaves at 0.42.
  cage += HeartBadge(0.19f, kRed).At(0, 0.33f + doorLift * 0.7f, kCageRadius + 0.04f + doorLift * 0.15f);
  return cage + style.finial().At(0, 0.96f, 0);
}

Shape Burner(Rgb deep, Rgb pale, const Shape& emblem) {
  const Shape pot =
      Lathe({{0, 0.05f}, {0.2f, 0.07f}, {0.33f, 0.16f}, {0.37f, 0.28f}, {0.33f, 0.4f}, {0.25f, 0.47f}}, 18)
          .Graded(deep, pale);
  return pot + Band(0.26f, 0.04f, 0.48f, kGold) +
         Disc(0.26f, 18).At(0, 0.48f, 0).Painted(kCream).Outlined(0) +
         Sphere(0.065f, 8).At(0, 0.05f, -0.21f).Around(3).Painted(kGold) +
         Torus(0.07f, 0.022f, 10, 5).Turned(90, 0, 0).At(0.39f, 0.34f, 0).Paired().Painted(kGold) +
         FrontAndBack(emblem, 0.365f, 0.28f);
}

Shape JossStick(float lean, Rgb smoke) {
  const Shape wisp = Tube({{{0, 0.43f, 0}, 0.012f},
                           {{0.04f, 0.5f, 0}, 0.03f},
                           {{-0.03f, 0.59f, 0}, 0.045f},
                           {{0.04f, 0.68f, 0}, 0.06f}},
                          7, 2);
  const Shape stick = Rod({0, 0, 0}, {0, 0.34f, 0}, 0.02f, 5).Painted(0xb5483c).Outlined(0.6f) +
                      Sphere(0.032f, 6).At(0, 0.36f, 0).Painted(kOrange).Glowing().Outlined(0.6f);
  // Leaned about its foot and only then raised, so that several sticks fan out from one point,
  // hidden beneath the ash at 0.48.
  return (stick + wisp.Graded(kWhite, smoke).Glowing(0.6f).Outlined(0.5f)).Turned(0, 0, lean).At(0, 0.42f, 0);
}

}  // namespace

Shape CatchRing() {
  constexpr std::array kStones{kRed, kBlue, kGreen, kViolet};
  Shape ring = Torus(0.39f, 0.105f, 40, 12).Turned(90, 0, 0).Graded(0xffae24, 0xffdc55);
  const Shape collar = Torus(0.105f, 0.02f, 10, 5).At(0.39f, 0, 0).Painted(kCream).Outlined(0.5f);
  for (int i = 0; i < 4; ++i) {
    ring +=
        Dab(0.115f, 0.115f, kStones[i]).Glowing(0.5f).At(0, 0.39f, 0.1f).Around(2).Turned(0, 0, 90.0f * i);
    // The collar's hole lies along the ring where it is placed, so it wraps the tube, and the
    // extra 45 degrees puts it midway between stones.
    ring += collar.Turned(0, 0, 45 + 90.0f * i);
  }
  return ring;
}

Shape Incense() {
  return Burner(0x1fa596, 0x62e6cf, Leaf(0.22f).At(0, -0.11f, 0).Painted(kCream).Outlined(0)) +
         JossStick(-6, 0xc8f5e6);
}

Shape SuperIncense() {
  return Burner(0x7445d6, 0xb892ff, StarBadge(0.25f, kYellow).Outlined(0)) + JossStick(-24, 0xffb8dc) +
         JossStick(0, 0xfff0a0) + JossStick(24, 0xd2b8ff);
}

Shape ShutTrap(TrapKind kind) { return Cage(kind, 0); }

Shape SetTrap(TrapKind kind) {
  // The bait's underside is at 0.11, a little below the cage floor at 0.125, so no gap shows.
  const Shape bait = Sphere(0.12f, 10).At(0, 0.23f, 0).Painted(kRed) +
                     Leaf(0.14f).Turned(0, 0, 40).At(0, 0.33f, 0).Outlined(0.5f);
  const Shape straw =
      Puffed(StarOutline(11, 0.82f), 0.05f).Scaled(1.2f).Turned(-90, 0, 0).Painted(0xf5d87a).Outlined(0.5f);
  return Cage(kind, 0.36f) + bait + straw.At(0, 0.02f, 0);
}

}  // namespace wyldra::art
