#pragma once

#include "platform/math/Math.h"

namespace wyldra {

/// Where content sits in a rectangle that is larger than it.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// (0, 0) for the bottom left, up to (1, 1) for the top right.
inline Vec2 AlignmentFraction(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace wyldra
