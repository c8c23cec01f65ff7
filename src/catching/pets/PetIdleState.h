#pragma once

#include "catching/pets/PetPatrolState.h"
#include "platform/scene/Time.h"

namespace wyldra {

/// The animator state in which a pet rests between two patrols.
class PetIdleState : public StateBehaviour {
 public:
  static constexpr float kRestSeconds = 5;

  void OnStateEnter(Animator&) override { timer = 0; }
  void OnStateUpdate(Animator& animator) override {
    timer += Time::DeltaTime();
    if (timer > kRestSeconds) animator.SetBool(PetPatrolState::kFlag, true);
  }

 private:
  float timer = 0;
};

}  // namespace wyldra
