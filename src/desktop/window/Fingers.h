#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/Input.h"

namespace wyldra::desktop {

/// The fingers on a real touch screen, of which the first two to touch make a pinch. Points are the game's
/// screen pixels; ids are the touch screen's.
class Fingers {
 public:
  void Down(std::int64_t id, Vec2 point);
  /// The pinch that this move makes, if it moves one of the two.
  std::optional<PinchGesture> Move(std::int64_t id, Vec2 point);
  void Up(std::int64_t id);

 private:
  struct Finger {
    std::int64_t id;
    Vec2 point;
  };

  /// In the order in which they touched.
  std::vector<Finger> down;
};

}  // namespace wyldra::desktop
