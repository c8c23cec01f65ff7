#pragma once

#include <vector>

#include "art/modelling/Shape.h"

// The cheapest shapes, for what is small, far away or painted on.
namespace wyldra::art {

/// Stands up a shape that lies flat, to face -z.
Shape Upright(const Shape& flat);
/// A centred rectangle that lies flat.
Shape Patch(float width, float length);
/// A centred rectangle that faces -z.
Shape Panel(float width, float height);
/// A flat ring around the origin.
Shape Band(float inner, float outer, int sides = 48);
/// A flat round shape with a wavy edge; `depth` is the waves' share of the radius.
Shape Scalloped(float radius, int waves, float depth, int pointsPerWave = 4);
/// A sharp box that stands on the origin and has no bottom.
Shape Block(float width, float height, float depth);
/// An open cone that stands on the origin.
Shape Spike(float radius, float height, int sides);
/// Lit like level ground from every side.
Shape EvenlyLit(Shape shape);

}  // namespace wyldra::art
