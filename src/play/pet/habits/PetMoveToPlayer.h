#pragma once

#include "play/pet/habits/PetHabit.h"

namespace wyldra {

/// Runs the pet to the come-in marker, and hands it over to PetEatController there.
class PetMoveToPlayer : public PetHabit {
 public:
  static inline Ref<PetMoveToPlayer> instance;

  Ref<GameObject> placeOfPet;
  float speed = 3;
  /// While set, the food and toy habits take the pet back to the marker.
  bool lookAtPlace = true;

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;

 private:
  void FindPlaceOfPet();
  void AnimationRandomActive();

  bool petHere = false;
};

}  // namespace wyldra
