/*
 * Makes flat pieces in the ground plane and tips them up about the x axis, so that what was length
 * along z becomes height.
 */
#include "art/worlds/Flats.h"

#include <cmath>

#include "art/modelling/Primitives.h"
#include "art/worlds/Diorama.h"

namespace wyldra::art {

Shape Upright(const Shape& flat) { return flat.Turned(-90, 0, 0); }

Shape Patch(float width, float length) {
  return Surface(1, 1, [=](float u, float v) { return Vec3{(u - 0.5f) * width, 0, (v - 0.5f) * length}; });
}

Shape Panel(float width, float height) { return Upright(Patch(width, height)); }

Shape Band(float inner, float outer, int sides) { return Lathe({{outer, 0}, {inner, 0}}, sides); }

Shape Scalloped(float radius, int waves, float depth, int pointsPerWave) {
  return Surface(waves * pointsPerWave, 1, [=](float u, float v) {
    // The edge runs between radius * (1 - depth) in the notches and the full radius at the tips.
    // An even `pointsPerWave` puts a point on each tip; an odd one cuts the tips off.
    return Polar(u * 360, v * radius * (1 - depth + depth * std::abs(std::sin(u * kPi * waves))));
  });
}

Shape Block(float width, float height, float depth) {
  const Shape walls = Panel(width, height).At(0, height / 2, -depth / 2) +
                      Panel(depth, height).At(0, height / 2, -width / 2).Turned(0, 90, 0);
  return walls.Around(2) + Patch(width, depth).At(0, height, 0);
}

Shape Spike(float radius, float height, int sides) { return Lathe({{radius, 0}, {0, height}}, sides); }

// Works on its own copy. Apply it after any tilt, which would lean the normals again; a later turn
// about the vertical leaves them upright.
Shape EvenlyLit(Shape shape) {
  for (Vertex& point : shape.points) point.normal = kUp;
  return shape;
}

}  // namespace wyldra::art
