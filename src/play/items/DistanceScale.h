#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Base of the components that let an item grow as it leaves the camera, so that it stays easy to see.
class DistanceScale : public Component {
 public:
  void Start() override;

 protected:
  /// At a ratio of 1 the item keeps the size on screen that it had in hand.
  void Rescale(float ratio);

 private:
  float CameraDistance() const;

  Ref<GameObject> cameraAR;
  Vec3 scaleStart{1};
  float distanceStart = 1;
};

}  // namespace wyldra
