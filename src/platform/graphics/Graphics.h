#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Renderer.h"

namespace wyldra {

// A run's way to the screen: `runtime.Get<Graphics>()`. To draw every frame, call DrawFrame from
// `Runtime::draw`.
class Graphics {
 public:
  // Overlays (the user interface, then the phone's own) append their quads in rising `order`.
  void AddOverlay(std::function<void(DrawList&)> append, int order = 0);

  // The overlays and, unless they hide it, what the main camera sees.
  DrawList Collect() const;
  // Hands Collect() to the renderer, if there is one.
  void DrawFrame() const;

  std::shared_ptr<Renderer> renderer;

 private:
  struct Overlay {
    int order;
    std::function<void(DrawList&)> append;
  };
  std::vector<Overlay> overlays;
};

}  // namespace wyldra
