#include "collection/showcase/CanvasMainController.h"

#include "core/player/PetStorageRepository.h"

namespace wyldra {

void CanvasMainController::Update() {
  const bool hasPets = !PetStorageRepository::Instance->response.data.empty();
  adviceText->SetActive(!hasPets);
  petNameText->SetActive(hasPets);
  rarityHeaderText->SetActive(hasPets);
}

}  // namespace wyldra
