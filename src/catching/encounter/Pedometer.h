#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Counts a step each time the phone's acceleration rises above its long-term average.
class Pedometer : public Component {
 public:
  /// Since the catch flow last set it to 0.
  int steps = 0;

  void Awake() override;
  void FixedUpdate() override;

 private:
  bool stateHigh = false;
  float currentAcceleration = 0;
  float averageAcceleration = 0;
};

}  // namespace wyldra
