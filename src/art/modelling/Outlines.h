#pragma once

#include <vector>

#include "platform/math/Math.h"

// Anticlockwise outlines for Extruded and Puffed: upright, about the origin and about 1 unit tall.
namespace wyldra::art {

// `waist` is the radius of the notches as a share of that of the tips.
std::vector<Vec2> StarOutline(int tips = 5, float waist = 0.52f);
std::vector<Vec2> HeartOutline();
std::vector<Vec2> LeafOutline();
// For Extruded only.
std::vector<Vec2> BoltOutline();

}  // namespace wyldra::art
