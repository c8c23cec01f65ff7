/*
 * Models plants and stones from spheres, lathed profiles and flat pieces, each coloured as it is
 * assembled. Fruit, blossoms and the lean of the flowers are all on the -z side, the one that
 * Strew turns roughly to the viewer. Many offsets are tuned to the shape they sit on, so a change
 * to a crown or bush has to be carried over to what is attached to it.
 */
#include "art/worlds/Nature.h"

#include <cmath>

#include "art/modelling/Primitives.h"
#include "art/worlds/Flats.h"

namespace wyldra::art {
namespace {

constexpr Rgb kBark = 0xa56c42;
constexpr Rgb kCutWood = 0xf3d39a;

Shape Trunk(float radius, float height) {
  return Lathe({{radius * 1.45f, 0}, {radius, height * 0.2f}, {radius * 0.8f, height}}, 6).Painted(kBark);
}

/// Small spots, such as fruit, that face -z.
Shape Dots(std::initializer_list<Vec3> places, float radius, Rgb color) {
  Shape dots;
  for (const Vec3 place : places) dots += Sphere(radius, 6).At(place);
  return dots.Painted(color);
}

Shape CutTrunk(float radius, float length) {
  // The disc and the two rings share their edges, 0.62 and 0.7 of the radius, and have the same
  // ten sides. They can thus lie at one height without overlapping or leaving gaps.
  const Shape end = Disc(radius * 0.62f, 10).Painted(kCutWood) +
                    Band(radius * 0.62f, radius * 0.7f, 10).Painted(0xd9ac6e) +
                    Band(radius * 0.7f, radius * 0.9f, 10).Painted(kCutWood);
  return Lathe({{0, 0}, {radius, 0}, {radius, length * 0.95f}, {radius * 0.9f, length}}, 10).Painted(kBark) +
         end.At(0, length, 0);
}

Shape Flower(Rgb petals) {
  const Shape head =
      Scalloped(0.105f, 5, 0.45f).Painted(petals) + Disc(0.038f, 6).At(0, 0.01f, 0).Painted(0xffb62e);
  return EvenlyLit(Spike(0.018f, 0.2f, 3).Painted(0x3f9e52) + head.Turned(-35, 0, 0).At(0, 0.2f, 0));
}

}  // namespace

Shape LeafyTree(Foliage foliage, int sides) {
  const Shape crown = Sphere(1.3f, sides).At(0, 3.2f, -0.1f) + Sphere(1.0f, sides).At(-0.95f, 2.3f, 0.15f) +
                      Sphere(1.08f, sides).At(0.9f, 2.35f, -0.25f);
  return crown.Graded(foliage.shade, foliage.light) + Trunk(0.26f, 2.2f);
}

Shape AppleTree() {
  // The places are picked for LeafyTree's three spheres. The first apple is 1.28 from the centre
  // of the top sphere, whose radius is 1.3, so about half of it shows.
  return LeafyTree(kGreenLeaves, 12) + Dots({{-0.4f, 3.6f, -1.25f},
                                             {0.55f, 3.3f, -1.27f},
                                             {1.2f, 2.2f, -1.28f},
                                             {-1.1f, 2.3f, -0.85f},
                                             {0.2f, 2.4f, -1.15f}},
                                            0.17f, 0xf5566b);
}

Shape FirTree(int sides) {
  const Shape tier =
      Lathe({{0, 0.1f}, {0.9f, 0}, {1, 0.14f}, {0, 1.45f}}, sides).Graded(kNeedles.shade, kNeedles.light);
  // Each tier starts below the tip of the one under it: the lowest reaches from 0.9 to 3.0 and the
  // next starts at 2.1. They were graded before stacking, so shade returns at the foot of each.
  return tier.Scaled(1.45f).At(0, 0.9f, 0) + tier.Scaled(1.15f).At(0, 2.1f, 0) +
         tier.Scaled(0.8f, 1.05f, 0.8f).At(0, 3.15f, 0) + Trunk(0.22f, 1.1f);
}

Shape PalmTree() {
  const Vec3 top{0.9f, 4.4f, 0};
  const Shape blade = Surface(2, 6, [](float u, float v) {
    // Makes the frond narrow at the stem, widest near the middle and pointed at the tip. The
    // height rises to about 0.36 at v = 0.38 and then falls to -0.6.
    const float across = (u - 0.5f) * std::sin(kPi * (0.08f + 0.92f * v));
    return Vec3{across * 0.95f, 1.9f * v - 2.5f * v * v - std::abs(across) * 0.5f, 2.3f * v};
  });
  // The two flips of y cancel out, so the underside lies exactly where the blade does but takes
  // its own, darker greens.
  const Shape underside = blade.Scaled(1, -1, 1).Warped([](Vec3 p) { return WithY(p, -p.y); });
  const Shape fronds =
      (EvenlyLit(blade).Graded(0x3aa85c, 0x7edb68) + EvenlyLit(underside).Graded(0x2f9656, 0x54bd60))
          .Around(7);
  const Shape trunk =
      Tube({{{0, 0, 0}, 0.3f}, {{0.2f, 2.2f, 0}, 0.21f}, {top, 0.16f}}, 6, 4).Patterned([](Vec3 p) {
        return static_cast<int>(p.y / 0.55f) % 2 ? 0xc98f55 : 0xb57a45;
      });
  return trunk + (fronds + Dots({{0.2f, -0.2f, -0.2f}, {-0.2f, -0.22f, -0.16f}}, 0.2f, 0x7a4c30)).At(top);
}

Shape Bush(Foliage foliage) {
  return (Sphere(0.62f, 10).At(0, 0.36f, 0) + Sphere(0.44f, 8).At(0.6f, 0.22f, -0.08f).Paired())
      .Graded(foliage.shade, foliage.light);
}

Shape BerryBush(Rgb berries) {
  const Shape blossom = EvenlyLit(Upright(Scalloped(0.1f, 5, 0.5f, 2))).Painted(berries);
  Shape bush = Bush(kGreenLeaves);
  // Each place is about 0.03 outside the surface of one of Bush's spheres, so the flat blossoms
  // aren't swallowed by the leaves.
  for (const Vec3 at :
       {Vec3{-0.2f, 0.68f, -0.53f}, {0.2f, 0.45f, -0.62f}, {0.66f, 0.38f, -0.52f}, {-0.6f, 0.3f, -0.54f}})
    bush += blossom.At(at);
  return bush;
}

Shape Rock() {
  const Shape stone = Ellipsoid(0.55f, 0.45f, 0.45f, 6).Turned(12, 20, 18).At(0, 0.15f, 0);
  return (stone + stone.Scaled(0.5f).Turned(0, 70, 0).At(0.6f, 0, -0.2f))
      .Faceted()
      .Graded(0xa5aec6, 0xe0e5f0);
}

Shape Mushroom(Rgb cap) {
  // The disc is lifted to 0.305 first, so the turn about the origin swings it down onto the flank
  // of the dome. Dome and spots are then flattened together, which keeps them in touch.
  const Shape spot = Disc(0.055f, 6).At(0, 0.305f, 0).Turned(48, 0, 0).Around(5);
  const Shape dome = Lathe({{0, 0}, {0.29f, 0}, {0.27f, 0.13f}, {0.16f, 0.25f}, {0, 0.3f}}, 10).Painted(cap);
  return (dome + spot).Scaled(1, 0.8f, 1).At(0, 0.26f, 0) +
         Lathe({{0.12f, 0}, {0.08f, 0.28f}}, 6).Painted(0xfff1dc);
}

Shape Stump() { return CutTrunk(0.5f, 0.55f); }

// Shifting by half the length centres the log before it is laid down. The final lift of 0.34 is
// less than the radius of 0.38, so it sinks slightly into the ground.
Shape Log() { return CutTrunk(0.38f, 2.2f).At(0, -1.1f, 0).Turned(-90, 55, 0).At(0, 0.34f, 0); }

Shape GrassTuft() {
  const Shape blade = Spike(0.035f, 0.22f, 3);
  return EvenlyLit(blade + blade.Scaled(0.85f).Turned(0, 0, -28).At(0.04f, 0, 0).Paired())
      .Graded(0x4fb257, 0x86d866);
}

std::vector<Shape> Flowers() {
  return {Flower(0xffffff), Flower(0xff9cbb), Flower(0xffe45e), Flower(0xc3a6ff)};
}

}  // namespace wyldra::art
