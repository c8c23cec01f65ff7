#pragma once

#include <memory>

#include "platform/graphics/Renderer.h"
#include "platform/math/Math.h"

namespace wyldra {

struct Region;

// Draws with the OpenGL ES 3 context that is current from its creation to its destruction. The context's own
// framebuffer needs no depth and must not be multisampled.
class GlesRenderer : public Renderer {
 public:
  GlesRenderer();
  ~GlesRenderer() override;

  // Where the game's screen lies in a window of that size: as large as fits, centred, in whole pixels.
  static Rect Letterbox(int windowWidth, int windowHeight);

  // In pixels of the window's framebuffer.
  void SetWindowSize(int width, int height) { windowSize = {width, height}; }

  void Draw(const DrawList& list) override;
  Picture Capture(const DrawList& list, int width, int height) override;
  // A frame drawn somewhere else than in the window.
  void DrawInto(const DrawList& list, const Region& screen);

 private:
  struct Painters;

  std::unique_ptr<Painters> painters;
  glm::ivec2 windowSize{0};
};

}  // namespace wyldra
