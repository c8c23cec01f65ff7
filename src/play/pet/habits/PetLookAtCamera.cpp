/*
 * Finds the camera at the start, and raises a sunken pet to ground height; one above the ground
 * stays put.
 */
#include "play/pet/habits/PetLookAtCamera.h"

#include "play/PlayNames.h"

namespace wyldra {

void PetLookAtCamera::Start() { target = FindByName(PlayObject::kCamera); }

void PetLookAtCamera::ChangePosY() {
  const Vec3 onGround = OnGround(Object(), FindByTag(PlayTag::kGround));
  if (Object().Position().y < onGround.y) Object().SetPosition(onGround);
}

}  // namespace wyldra
