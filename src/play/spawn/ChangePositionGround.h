#pragma once

#include "platform/scene/Component.h"
#include "play/PlayNames.h"

namespace wyldra {

/// Moves the ground to the pet, once each time that `canChange` is set.
class ChangePositionGround : public Component {
 public:
  bool canChange = false;

  void Update() override {
    if (!canChange) return;
    const Ref<GameObject> pet = FindByTag(PlayTag::kPet);
    if (!pet) return;
    Object().SetPosition(pet->Position());
    canChange = false;
  }
};

}  // namespace wyldra
