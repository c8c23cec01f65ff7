#pragma once

#include "play/pet/habits/PetHabit.h"

namespace wyldra {

/// Takes the pet to food that lies loose, and has it eat.
class PetMoveToFood : public PetHabit {
 public:
  static inline Ref<PetMoveToFood> instance;

  /// From the food to the point that the pet heads for.
  Vec3 offset{0};
  float speed = 0.2f;
  /// Set when food lands, and cleared once its gains have been shown.
  bool isPowerUp = false;

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;

 private:
  void FindFood();
  void EatFood();

  Ref<GameObject> foodTrans;
  bool isMoving = true;
};

}  // namespace wyldra
