#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class SwitchCamera;

/// Pans the terrain camera sideways while one of two buttons is held.
class RotateCamera : public Component {
 public:
  /// The x positions beyond which it pans no further.
  static constexpr float kLeftmost = 993, kRightmost = 1000;

  Ref<SwitchCamera> switchCamera;

  void RotateLeft() { rotateYLeft = true; }
  void RotateRight() { rotateYRight = true; }
  void StopRotateLeft() { Release(rotateYLeft); }
  void StopRotateRight() { Release(rotateYRight); }

  void Update() override;

 private:
  void Release(bool& held);

  bool rotateYLeft = false, rotateYRight = false;
  /// Whether the camera has moved since a button was last released.
  bool hasPanned = false;
};

}  // namespace wyldra
