#include "play/toys/BallonRandomMaterial.h"

#include "platform/math/Random.h"
#include "play/PlayNames.h"
#include "play/pet/PetEatController.h"

namespace wyldra {
namespace {

constexpr std::size_t kColoursWithBursts = 4;

}  // namespace

void BallonRandomMaterial::Start() {
  randomNumber = Random::Index(randomMaterial.size());
  meshRenderer->material = randomMaterial.at(randomNumber);
}

// Not only at the start, since the pet can be switched while the balloon is in hand.
void BallonRandomMaterial::Update() {
  if (pet) return;
  pet = FindOnPet<PetEatController>();
  if (pet && randomNumber < kColoursWithBursts) pet->vfxBalloon = vfxBallon.at(randomNumber);
}

}  // namespace wyldra
