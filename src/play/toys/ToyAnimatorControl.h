#pragma once

#include "platform/animation/Animator.h"

namespace wyldra {

/// Switches a toy's animator between attacking and dying.
class ToyAnimatorControl : public Component {
 public:
  Ref<Animator> anim;

  void AnimationAttack() { SetAttacking(true); }
  void AnimationDie() { SetAttacking(false); }

 private:
  void SetAttacking(bool value) {
    anim->SetBool("attack", value);
    anim->SetBool("die", !value);
  }
};

}  // namespace wyldra
