#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wyldra {

/// Puts a random pet on the sign-in screen.
class RandomPetInSignin : public Component {
 public:
  std::vector<Template> pet;
  Ref<GameObject> spawnPet;

  void Start() override;
};

/// Keeps that pet busy with a random clip every few seconds.
class PetAnimationInSignIn : public Component {
 public:
  void Start() override;

 private:
  void PetAnimation();
};

}  // namespace wyldra
