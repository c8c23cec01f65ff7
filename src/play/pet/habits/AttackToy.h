#pragma once

#include "play/pet/habits/PetHabit.h"

namespace wyldra {

/// Takes the pet to a toy that has landed, and has it attack on contact.
class AttackToy : public PetHabit {
 public:
  float speed = 2;
  bool isAttacking = false;

  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void FindToy();

  Ref<GameObject> toyTrans;
};

}  // namespace wyldra
