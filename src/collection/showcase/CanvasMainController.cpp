#include "collection/showcase/CanvasMainController.h"

#include "core/player/PetStorageRepository.h"

namespace wyldra {

void CanvasMainController::Update() {
  const PetStorageListResponse& list = PetStorageRepository::Instance->response;
  const bool hasPets = !list.data.empty();
  // Only a list that the server gave says that there are none: a load that failed, or is still on its way,
  // says nothing of the player's pets.
  adviceText->SetActive(list.IsOk() && !hasPets);
  petNameText->SetActive(hasPets);
  rarityHeaderText->SetActive(hasPets);
}

}  // namespace wyldra
