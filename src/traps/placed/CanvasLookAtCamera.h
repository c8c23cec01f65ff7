#pragma once

#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

/// Keeps a canvas that stands in the world parallel to the screen.
class CanvasLookAtCamera : public Component {
 public:
  void LateUpdate() override { Object().SetRotation(Camera::Main()->Object().Rotation()); }
};

}  // namespace wyldra
