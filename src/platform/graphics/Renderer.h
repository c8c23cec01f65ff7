#pragma once

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Picture.h"

namespace wyldra {

// Turns draw lists into pixels. Main thread only.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Draws one frame. New portraits that do not fit in the frame's time appear in a later one.
  virtual void Draw(const DrawList& list) = 0;
  // The complete picture of the list, opaque, at that size in pixels.
  virtual Picture Capture(const DrawList& list, int width, int height) = 0;
};

}  // namespace wyldra
