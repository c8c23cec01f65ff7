#pragma once

#include "desktop/render/Shader.h"
#include "desktop/render/Surface.h"

namespace wyldra {

// Copies a picture while smoothing the stair-steps of its edges. Without a GPU, multisampling instead makes
// a whole frame about two thirds dearer.
class EdgeSmoother {
 public:
  EdgeSmoother(int width, int height);

  // The smoothed copy of a picture of the smoother's size, which since the last call has changed only there.
  const Surface& Update(const Surface& picture, const Patches& changed);

 private:
  ShaderFamily shaders;
  Surface smoothed;
  GlVertexArray layout;
  GlBuffer cornerBuffer;
};

}  // namespace wyldra
