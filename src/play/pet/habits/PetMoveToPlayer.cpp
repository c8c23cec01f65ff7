/*
 * Finds the marker by tag, steps the pet towards it each frame, and on arrival switches the other
 * habits and itself off in favour of PetEatController. It also works out `lookAtPlace`, which
 * ReturnToMarker reads.
 */
#include "play/pet/habits/PetMoveToPlayer.h"

#include "play/PlayNames.h"
#include "play/pet/PetEatController.h"
#include "play/pet/habits/AttackToy.h"
#include "play/pet/habits/NewPetAnimation.h"
#include "play/pet/habits/PetLookAtCamera.h"
#include "play/pet/habits/PetMoveToFood.h"

namespace wyldra {
namespace {

constexpr float kSecondLookSeconds = 1;

}  // namespace

void PetMoveToPlayer::Start() {
  FindPlaceOfPet();
  // Looks again after a second, for a marker that the first look missed.
  Invoke(&PetMoveToPlayer::FindPlaceOfPet, kSecondLookSeconds);
}

void PetMoveToPlayer::FindPlaceOfPet() { placeOfPet = FindByTag(PlayTag::kComeInMarker); }

void PetMoveToPlayer::Update() {
  if (!placeOfPet) return;
  if (!petHere) {
    StepToward(Object(), placeOfPet->Position(), speed);
    Own<NewPetAnimation>().RunAnimation();
  }
  lookAtPlace = Object().Position() != placeOfPet->Position();
  if (lookAtPlace) return;
  // From here on this component no longer steps the pet, even if a habit leads it away again.
  petHere = true;
  // During an attack the handover waits, and is tried again each frame that finds the pet on the
  // marker.
  if (!Own<AttackToy>().isAttacking) AnimationRandomActive();
}

void PetMoveToPlayer::AnimationRandomActive() {
  Own<PetLookAtCamera>().SetEnabled(false);
  Own<PetMoveToFood>().SetEnabled(false);
  Own<AttackToy>().SetEnabled(false);
  Own<PetEatController>().SetEnabled(true);
  SetEnabled(false);
}

}  // namespace wyldra
