#pragma once

#include "art/modelling/Outlines.h"
#include "art/modelling/Primitives.h"

// The paints and small parts that the item models share. Flat parts face +z.
namespace wyldra::art {

namespace paint {
constexpr Rgb kInk = 0x3b2a4d, kWhite = 0xffffff, kCream = 0xfff3d9;
constexpr Rgb kRed = 0xf5485c, kPink = 0xff8fb4, kOrange = 0xffa733, kYellow = 0xffe04a;
constexpr Rgb kGreen = 0x5cc85a, kTeal = 0x36d1c4, kBlue = 0x3fa7f5, kViolet = 0x9a70f0;
constexpr Rgb kGold = 0xffc93a, kDarkGold = 0xf09a1e, kWood = 0xc9803f, kDarkWood = 0x8a4f2e;
}  // namespace paint

Rgb Mixed(Rgb from, Rgb to, float share);

Shape StarBadge(float size, Rgb color);
Shape HeartBadge(float size, Rgb color);
Shape BoltBadge(float size, Rgb color);
// Grows up from the origin.
Shape Leaf(float length);
// A cut stone with its point down, `size` across.
Shape Gem(float size, Rgb deep, Rgb pale);
// A small dab that lies on a surface facing +z: a seed, a spot, a blush.
Shape Dab(float width, float height, Rgb color);
// A hoop around the y axis at that height.
Shape Band(float radius, float thickness, float height, Rgb color);
Shape BowTie(float width, Rgb color);
// Two glossy eyes and a blush, for a round head of that radius about the origin.
Shape Face(float headRadius, float eyeRadius, float eyeDegrees = 26);
Shape Eye(float radius);

// A part that faces +z, laid on an ellipsoid about the origin: turned `yaw` degrees to +x and `pitch`
// upwards.
Shape LaidOn(const Shape& part, Vec3 radii, float yaw, float pitch);
// The part wrapped around an upright cylinder, once in front and once behind.
Shape FrontAndBack(const Shape& part, float radius, float height);

// Which of `count` equal slices around the y axis holds the point.
int SliceOf(Vec3 point, int count);
// Evenly scattered (yaw, pitch) degrees over a dome, down to `lowestPitch`.
std::vector<Vec2> Scatter(int count, float lowestPitch);

}  // namespace wyldra::art
