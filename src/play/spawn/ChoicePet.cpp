/*
 * Makes the row's pet the current one, clears away the old pet, ground and marker, and builds new
 * ones in the order that PetPlacer needs: ground, marker, pet. Leftover items come last, because
 * those in hand need the new pet's controller.
 */
#include "play/spawn/ChoicePet.h"

#include "collection/PetButtonController.h"
#include "collection/PetStorageManager.h"
#include "core/player/PetIsPlaying.h"
#include "play/PlayNames.h"
#include "play/items/ItemSwipe.h"
#include "play/pet/PetEatController.h"

namespace wyldra {
namespace {

/// What lies about goes; what is in hand will be thrown to the new pet.
void DestroyFoodAndToy(PetEatController& newPet) {
  for (const char* tag : {PlayTag::kFood, PlayTag::kToy}) {
    for (const Ref<GameObject>& item : FindAllByTag(tag)) {
      if (IsInHand(item)) {
        // The item would otherwise still point to the controller of the pet that was just removed.
        item->Get<ItemSwipe>()->petController = newPet;
      } else {
        Destroy(item);
      }
    }
  }
}

}  // namespace

void ChoicePet::SpawnPet() {
  // Has to come before PlacePet, which picks the model by the class and rarity in this record.
  PetIsPlaying::instance->SetInforPetPlaying(Object().Get<PetButtonController>()->petUsers);
  if (isPet) return;
  for (const char* tag : {PlayTag::kPet, PlayTag::kGround, PlayTag::kComeInMarker}) Destroy(FindByTag(tag));
  isPet = true;
  PlaceGroundBelow(FindByName(PlayObject::kCamera), kNoRotation);
  InstantiateplayerPosition();
  const Ref<GameObject> pet = PlacePet();
  if (!pet) return;
  DestroyFoodAndToy(pet->Get<PetEatController>());
  FindOn<PetStorageManager>(PlayObject::kPetStorage)->ClosePetStorageCanvas();
}

}  // namespace wyldra
