#pragma once

#include <optional>

#include "platform/math/Math.h"

namespace wyldra {

/// One stroke of the first touch, in screen pixels.
struct Stroke {
  static constexpr float kShortestThrowPixels = 50;

  /// Start minus end: an upward stroke has a negative y.
  Vec2 Direction() const { return start - end; }
  float Length() const { return glm::length(Direction()); }
  bool IsThrow() const { return Length() > kShortestThrowPixels; }

  Vec2 start{0};
  Vec2 end{0};
  float seconds = 0;
};

/// Measures the first touch from its beginning to its end.
class SwipeMeter {
 public:
  /// Call it every frame. Gives the stroke in the frame in which the touch ends, if this meter saw it begin.
  std::optional<Stroke> Poll();

 private:
  std::optional<Vec2> start;
  double startTime = 0;
};

}  // namespace wyldra
