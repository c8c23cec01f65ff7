#pragma once

#include "platform/scene/Component.h"
#include "play/PlayNames.h"
#include "play/Steering.h"

namespace wyldra {

/// Turns a toy towards the pet, by one frame's worth each time that it is asked.
class ToyLookAtPet : public Component {
 public:
  float damping = kTurnDamping;

  void ToyLookAtPetWhenCollision() {
    if (const auto pet = FindByTag(PlayTag::kPet)) TurnToward(Object(), pet->Position(), damping);
  }
};

}  // namespace wyldra
