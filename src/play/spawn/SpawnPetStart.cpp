#include "play/spawn/SpawnPetStart.h"

#include <cmath>

#include "core/player/GlobalControl.h"
#include "core/player/PetIsPlaying.h"
#include "core/player/PetStorageRepository.h"
#include "play/OwnedPet.h"
#include "play/panels/PWPpetInformation.h"
#include "play/requests/UserInforRwpRepository.h"

namespace wyldra {
namespace {

constexpr float kPlacingDelaySeconds = 0.5f;

bool IsPetChosen() { return GlobalControl::Instance->id != 0; }

/// Also writes the experience and health labels.
void PutOnShow(const PetUsers& owned) {
  PetIsPlaying& record = PetIsPlaying::instance;
  const int crystalsSoFar = record.numCrystals;
  record.SetInforPetPlaying(owned);
  if (!UserInforRwpRepository::Instance->HasReply()) record.numCrystals = crystalsSoFar;
}

}  // namespace

void SpawnPetStart::Update() {
  if (spawn) return;
  if (!IsPetChosen()) {
    const PetStorageListResponse& list = PetStorageRepository::Instance->response;
    noPetNotice->SetActive(list.IsOk() && list.data.empty());
    if (list.data.empty()) return;
    TakeFirstPet(list.data.front());
  }
  spawn = true;
  SpawnPetWhenStart();
}

void SpawnPetStart::TakeFirstPet(const PetUsers& first) {
  PutOnShow(first);
  PetIsPlaying::instance->health = std::trunc(first.health);
}

void SpawnPetStart::SpawnPetWhenStart() {
  PlaceGroundBelow(placeToSpawnGrpund, Object().Rotation());
  Invoke(&SpawnPetStart::InstantiatePetDelay, kPlacingDelaySeconds);
}

void SpawnPetStart::InstantiatePetDelay() {
  // A pet picked from the storage panel meanwhile has taken this ground away, and is the scene's pet.
  if (!HasGround()) return;
  InstantiateplayerPosition();
  if (IsPetChosen()) StartRoutine(TakeChosenPet());
  PlacePet();
}

// The pet does not wait for the list: until that comes, if it ever does, the record that the last scene left
// serves.
Routine SpawnPetStart::TakeChosenPet() {
  PetIsPlaying::instance->healthAndExpProccess->ChangeEXPAndHealthByChangePet();
  co_await WaitUntil([] { return OwnedPetOnShow() != nullptr; });
  PutOnShow(*OwnedPetOnShow());
  pWPpetInformation->GetInforPetIsPlaying();
}

}  // namespace wyldra
