#pragma once

#include "platform/graphics/Picture.h"

namespace wyldra {

// The screen as the game sees it, whatever the window's size. Its origin is at the bottom left.
class Screen {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;
  static constexpr Vec2 kSize{kWidth, kHeight};

  // Draws the scene as it stands now. Empty when the run has no renderer.
  static Picture Capture(int width = kWidth, int height = kHeight);
};

}  // namespace wyldra
