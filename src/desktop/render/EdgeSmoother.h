#pragma once

#include <optional>

#include "desktop/render/Shader.h"
#include "desktop/render/Surface.h"

namespace wyldra {

// Copies a picture while smoothing the stair-steps of its edges. Without a GPU, multisampling instead makes
// a whole frame about two thirds dearer.
class EdgeSmoother {
 public:
  EdgeSmoother();

  // The target has the picture's size, and is left bound.
  void Copy(const Surface& picture, const Region& target);

 private:
  ShaderFamily shaders;
  std::optional<Surface> smoothed;
  GlVertexArray noAttributes;
};

}  // namespace wyldra
