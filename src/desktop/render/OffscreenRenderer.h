#pragma once

#include <memory>

#include "platform/graphics/Renderer.h"

namespace wyldra {

// Draws with no window and no display. Its context is made on first need, so a run that never draws pays
// nothing; that first call throws std::runtime_error if the machine has no OpenGL ES 3.
class OffscreenRenderer : public Renderer {
 public:
  // The size of its frames, in pixels.
  explicit OffscreenRenderer(int width = 540, int height = 960);
  ~OffscreenRenderer() override;

  // Returns once the frame is finished, so that timing it is fair.
  void Draw(const DrawList& list) override;
  Picture Capture(const DrawList& list, int width, int height) override;

 private:
  struct Device;

  Device& CurrentDevice();

  int frameWidth;
  int frameHeight;
  std::unique_ptr<Device> device;
};

}  // namespace wyldra
