#pragma once

#include "platform/graphics/MeshRenderer.h"

namespace wyldra {

// A mesh bent by the Animation or Animator on its object or on the nearest ancestor that has one, so that the
// parts of a model share one skeleton. With neither it is drawn at rest.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

 private:
  std::vector<Mat4> Bones() const override;
};

}  // namespace wyldra
