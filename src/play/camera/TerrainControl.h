#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Turns the terrain camera a little as a finger drags the view sideways.
class TerrainControl : public Component {
 public:
  Ref<GameObject> camera;
  /// Degrees for each pixel.
  float speedModifier = 0.01f;

  void Update() override;

 private:
  float turnedDegrees = 0;
};

}  // namespace wyldra
