/*
 * Spawns one randomly chosen pet at the marker's position and rotation, and gives an animated pet
 * a random clip every four seconds. Both reseed the generator before they draw.
 */
#include "startup/signin/RandomPetInSignin.h"

#include "core/helpers/Reseed.h"
#include "platform/animation/Animation.h"

namespace wyldra {

namespace {
constexpr std::array kClips{"Idle", "Stand", "Walk", "Surprise", "Sleep"};
constexpr float kSecondsPerClip = 4;
}  // namespace

void RandomPetInSignin::Start() {
  ReseedRandom();
  Instantiate(pet.at(Random::Index(pet.size())), spawnPet->Position(), spawnPet->Rotation());
}

void PetAnimationInSignIn::Start() {
  InvokeRepeating(&PetAnimationInSignIn::PetAnimation, 0, kSecondsPerClip);
}

void PetAnimationInSignIn::PetAnimation() {
  ReseedRandom();
  const Ref<Animation> anim = Object().Get<Animation>();
  // Looping keeps a clip that is shorter than the interval moving until the next pick.
  anim->wrapMode = WrapMode::Loop;
  anim->CrossFade(kClips[Random::Index(kClips.size())]);
}

}  // namespace wyldra
