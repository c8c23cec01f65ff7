#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Reads the phone's attitude once someone has asked for the gyroscope.
class GyroManager : public Component {
 public:
  /// The scene's manager, made on first use.
  static GyroManager& Instance();
  static void SetInstance(Ref<GyroManager> manager) { instance = std::move(manager); }

  void EnableGyro();
  /// All zero until the first reading, and so for good on a phone without a gyroscope.
  Quat GetGyroRotation() const { return rotation; }

  void Update() override;

 private:
  static inline Ref<GyroManager> instance;

  Quat rotation{0, 0, 0, 0};
  bool gyroActive = false;
};

}  // namespace wyldra
