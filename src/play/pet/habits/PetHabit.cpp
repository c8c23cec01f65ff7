/*
 * Gives the habits a shared fallback, steered by the `lookAtPlace` and `placeOfPet` that it reads
 * from PetMoveToPlayer.
 */
#include "play/pet/habits/PetHabit.h"

#include "play/Steering.h"
#include "play/pet/habits/NewPetAnimation.h"
#include "play/pet/habits/PetLookAtCamera.h"
#include "play/pet/habits/PetMoveToPlayer.h"

namespace wyldra {

void PetHabit::ReturnToMarker(float speed) {
  const PetMoveToPlayer& way = Own<PetMoveToPlayer>();
  // Facing the camera and running both turn the pet, so the one is off during the other.
  Own<PetLookAtCamera>().SetEnabled(!way.lookAtPlace);
  if (!way.lookAtPlace || !way.placeOfPet) return;
  TurnToward(Object(), way.placeOfPet->Position());
  StepToward(Object(), way.placeOfPet->Position(), speed);
  Own<NewPetAnimation>().RunAnimation();
}

}  // namespace wyldra
