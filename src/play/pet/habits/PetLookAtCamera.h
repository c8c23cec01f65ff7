#pragma once

#include "platform/scene/Component.h"
#include "play/Steering.h"

namespace wyldra {

/// Turns the pet towards the camera for as long as it is enabled.
class PetLookAtCamera : public Component {
 public:
  float damping = kTurnDamping;

  /// Lifts a pet that has sunk below the ground.
  void ChangePosY();

  void Start() override;
  void Update() override { TurnToward(Object(), target->Position(), damping); }

 private:
  Ref<GameObject> target;
};

}  // namespace wyldra
