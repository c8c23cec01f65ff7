#pragma once

#include <vector>

#include "art/modelling/Shape.h"

// Plants and stones, standing on the origin. `sides` trades roundness for triangles.
namespace wyldra::art {

struct Foliage {
  Rgb shade, light;
};
inline constexpr Foliage kGreenLeaves{0x3aa35c, 0x7ed96f};
inline constexpr Foliage kLimeLeaves{0x5cb84e, 0xb5e86a};
inline constexpr Foliage kBlossom{0xf58fb4, 0xffd3e2};
inline constexpr Foliage kAutumnLeaves{0xf08a3c, 0xffd45e};
inline constexpr Foliage kNeedles{0x2a8f68, 0x5cc680};

/// About 4.5 units tall.
Shape LeafyTree(Foliage foliage, int sides);
Shape AppleTree();
Shape FirTree(int sides);
Shape PalmTree();

Shape Bush(Foliage foliage);
Shape BerryBush(Rgb berries);
Shape Rock();
Shape Mushroom(Rgb cap);
Shape Stump();
Shape Log();
Shape GrassTuft();
/// One ankle-high flower of each colour.
std::vector<Shape> Flowers();

}  // namespace wyldra::art
