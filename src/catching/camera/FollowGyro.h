#pragma once

#include "catching/camera/GyroManager.h"

namespace wyldra {

/// Turns its object with the phone. Without a gyroscope the object stays as the scene placed it.
class FollowGyro : public Component {
 public:
  /// Half a turn about z, from the sensor's frame to the camera's.
  Quat baseRotation{0, 0, 0, 1};

  void Start() override { GyroManager::Instance().EnableGyro(); }
  void Update() override {
    const Quat attitude = GyroManager::Instance().GetGyroRotation();
    if (glm::length(attitude) > 0) Object().localRotation = attitude * baseRotation;
  }
};

}  // namespace wyldra
