#pragma once

#include <functional>
#include <vector>

#include "art/modelling/Shape.h"

// White, smooth shapes to paint and merge. `sides` is the count of segments around the axis.
namespace wyldra::art {

// A grid over u and v from 0 to 1; it faces along cross(d/dv, d/du).
Shape Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& pointAt);

// A profile of (radius, height) points, from bottom to top, swept about the y axis.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 16);

// Centred on the origin.
Shape Sphere(float radius, int sides = 12);
Shape Ellipsoid(float x, float y, float z, int sides = 12);
Shape RoundedBox(Vec3 size, float cornerRadius);

// Standing on the origin, with softened edges.
Shape Cylinder(float radius, float height, int sides = 16);
Shape Cone(float radius, float height, int sides = 12);

// Lying flat around the origin. The disc has one face, which looks up.
Shape Torus(float radius, float thickness, int sides = 24, int tubeSides = 8);
Shape Disc(float radius, int sides = 24);

struct TubeKnot {
  Vec3 position;
  float radius;
};
// A round-ended tube that curves through the knots, with `steps` segments between two of them.
Shape Tube(const std::vector<TubeKnot>& knots, int sides = 8, int steps = 3);
// A straight tube of one radius.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6);

// An anticlockwise outline in the xy plane, which need not be convex, made `depth` thick about z = 0.
Shape Extruded(const std::vector<Vec2>& outline, float depth);
// Like a cushion: `depth` thick at the origin, from which the whole outline must be in sight. It rounds off
// over the outer `edge` of the way from the origin to the outline.
Shape Puffed(const std::vector<Vec2>& outline, float depth, float edge = 0.3f);

}  // namespace wyldra::art
