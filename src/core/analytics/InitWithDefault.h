#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Starts the scene analytics.
class InitWithDefault : public Component {
 public:
  void Start() override { StartRoutine(Initialise()); }

 private:
  static Routine Initialise();
};

}  // namespace wyldra
