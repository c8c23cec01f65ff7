/*
 * Collects a fresh draw list, overlays included, and has the renderer return it as a picture.
 */
#include "platform/graphics/Screen.h"

#include "platform/graphics/Graphics.h"
#include "platform/scene/Runtime.h"

namespace wyldra {

Picture Screen::Capture(int width, int height) {
  const Graphics& graphics = Runtime::Current().Get<Graphics>();
  return graphics.renderer ? graphics.renderer->Capture(graphics.Collect(), width, height) : Picture();
}

}  // namespace wyldra
