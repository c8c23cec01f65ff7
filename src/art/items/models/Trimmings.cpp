/*
 * Supplies the small parts, colour mixing and placement helpers that the models are assembled
 * from. Parts are mostly built at unit size, coloured there and then scaled, so limits inside the
 * patterns don't depend on the final size. Face combines Eye and Dab through LaidOn, which also
 * lets callers put their own parts on a curved surface. Scatter yields angles that can be passed
 * straight to LaidOn.
 */
#include "art/items/models/Trimmings.h"

namespace wyldra::art {

using namespace paint;

Rgb Mixed(Rgb from, Rgb to, float share) {
  Rgb mixed = 0;
  for (const int shift : {0, 8, 16}) {
    // Each 8-bit channel is blended apart and cut to a whole number: black to white at 0.5 gives
    // 0x7f7f7f. The share must stay within 0 to 1, or a channel could spill into the next.
    mixed |= static_cast<Rgb>(std::lerp(from >> shift & 0xff, to >> shift & 0xff, share)) << shift;
  }
  return mixed;
}

Shape StarBadge(float size, Rgb color) {
  return Puffed(StarOutline(), 0.3f).Scaled(size).Painted(color).Outlined(0.6f);
}

Shape HeartBadge(float size, Rgb color) {
  return Puffed(HeartOutline(), 0.3f).Scaled(size).Painted(color).Outlined(0.6f);
}

Shape BoltBadge(float size, Rgb color) {
  return Extruded(BoltOutline(), 0.14f).Scaled(size).Painted(color).Glowing(0.7f).Outlined(0.8f);
}

Shape Leaf(float length) {
  return Puffed(LeafOutline(), 0.14f).At(0, 0.5f, 0).Scaled(length).Graded(0x3da84e, 0x8fe060);
}

Shape Gem(float size, Rgb deep, Rgb pale) {
  constexpr int kFacets = 8;
  const Shape stone = Lathe({{0, -0.5f}, {0.5f, 0.1f}, {0.3f, 0.33f}, {0, 0.33f}}, kFacets);
  // The facets are painted on, so that the normals stay smooth and the outline whole.
  const Shape cut = stone.Patterned([&](Vec3 p) {
    if (p.y > 0.32f) return pale;
    // The facets take shares 0 or 0.35 below the girdle and 0.4 or 0.75 above it, by turns.
    return Mixed(deep, pale, 0.4f * (p.y > 0.1f) + 0.35f * (SliceOf(p, kFacets) % 2));
  });
  return cut.Scaled(size).Glowing(0.7f);
}

Shape Dab(float width, float height, Rgb color) {
  // The rim lies behind z = 0, so the edge stays sunk on a curved surface. A dab of 0.1 by 0.05
  // rises 0.01 and sinks 0.003.
  return Lathe({{1, -0.3f}, {0.75f, 0.6f}, {0, 1}}, width > 0.05f ? 10 : 6)
      .Turned(90, 0, 0)
      .Scaled(width / 2, height / 2, std::min(width, height) / 5)
      .Painted(color)
      .Outlined(0);
}

Shape Band(float radius, float thickness, float height, Rgb color) {
  return Torus(radius, thickness, 18, 6).At(0, height, 0).Painted(color);
}

Shape BowTie(float width, Rgb color) {
  const Shape wing = Tube({{{0.05f, 0, 0}, 0.06f}, {{0.32f, 0, 0}, 0.22f}}, 8, 1).Scaled(1, 1, 0.5f);
  return (wing.Paired() + Sphere(0.13f, 8).At(0, 0, 0.04f)).Scaled(width).Painted(color).Outlined(0.7f);
}

Shape Eye(float radius) {
  const Shape highlights =
      Dab(0.8f, 0.8f, kWhite).At(0.28f, 0.42f, 0.44f) + Dab(0.36f, 0.36f, kWhite).At(-0.34f, -0.4f, 0.44f);
  return (Ellipsoid(1, 1.2f, 0.5f, 10).Graded(0x6a3f66, 0x221630) + highlights)
      .Scaled(radius)
      .Glowing()
      .Outlined(0);
}

Shape Face(float headRadius, float eyeRadius, float eyeDegrees) {
  Shape face;
  // The eyes are laid one by one, not mirrored, so that the highlights fall on the same side in
  // both.
  for (const float side : {-1.0f, 1.0f}) {
    face += LaidOn(Eye(eyeRadius), Vec3(headRadius * 0.98f), side * eyeDegrees, 4);
    face +=
        LaidOn(Dab(eyeRadius * 1.7f, eyeRadius, 0xff7f9c), Vec3(headRadius), side * (eyeDegrees + 17), -14);
  }
  return face;
}

Shape LaidOn(const Shape& part, Vec3 radii, float yaw, float pitch) {
  const Vec3 direction = Euler(-pitch, yaw, 0) * Vec3{0, 0, 1};
  // On an ellipsoid the surface direction differs from the direction to the point, hence the
  // division. With radii 0.24, 0.36, 0.24 and a pitch of 45, the part tilts up by 33.7 degrees. No
  // radius may be zero.
  const Vec3 normal = glm::normalize(direction / radii);
  return part.Turned(-glm::degrees(std::asin(normal.y)), glm::degrees(std::atan2(normal.x, normal.z)), 0)
      .At(direction * radii);
}

Shape FrontAndBack(const Shape& part, float radius, float height) {
  const auto wrap = [&](Vec3 p) {
    // Width becomes arc length: at radius 0.495, x = 0.1 lies about 11.6 degrees round. Depth adds
    // to the radius.
    const float angle = p.x / radius;
    return Vec3{std::sin(angle) * (radius + p.z), p.y + height, std::cos(angle) * (radius + p.z)};
  };
  return part.Warped(wrap).Around(2);
}

int SliceOf(Vec3 point, int count) {
  // Adding a full turn first keeps the angle positive, as the cast would otherwise merge the
  // slices beside zero. For six slices, -90 degrees becomes 270, or 4.5, so slice 4. Slice 0
  // starts at +x and the count goes towards +z.
  return static_cast<int>((glm::degrees(std::atan2(point.z, point.x)) + 360) / 360 * count) % count;
}

std::vector<Vec2> Scatter(int count, float lowestPitch) {
  constexpr float kGoldenDegrees = 137.5f;
  std::vector<Vec2> places;
  for (int i = 0; i < count; ++i) {
    // Equal steps in height cover equal areas of a sphere, which spreads the places evenly. The
    // half step avoids the pole and the lower edge: for 8 places down to 15 degrees, pitches run
    // from 72.5 to 17.8. Yaws grow past 360.
    const float height = glm::mix(1.0f, std::sin(glm::radians(lowestPitch)), (i + 0.5f) / count);
    places.emplace_back(i * kGoldenDegrees, glm::degrees(std::asin(height)));
  }
  return places;
}

}  // namespace wyldra::art
