#include "collection/PetStorageManager.h"

#include "collection/PetButtonController.h"
#include "core/analytics/AnalyticsReporter.h"
#include "core/helpers/Labels.h"
#include "core/helpers/Motion.h"
#include "core/player/PetStorageRepository.h"
#include "platform/text/Culture.h"
#include "platform/ui/InputField.h"

namespace wyldra {

void PetStorageManager::Start() {
  PetStorageRepository::Instance->onLoaded.Add(this, &PetStorageManager::ShowReloadedList);
}

void PetStorageManager::OpenPetStorageCanvas() {
  AnalyticsReporter::GetInstant().AnalyticsOpenScreen("PetStorage");
  isOpen = true;
  ShowTotal();
  nameSearch->text.clear();
  searched.clear();
  Motion::SlideIn(petStorageCanvas);
  ShowRows();
}

void PetStorageManager::SearchPetByName() {
  if (nameSearch->text.empty()) return OpenPetStorageCanvas();
  searched = Culture::ToLower(nameSearch->text);
  ShowRows();
}

void PetStorageManager::ClosePetStorageCanvas() {
  isOpen = false;
  Motion::SlideOut(petStorageCanvas, Motion::kOffBottom);
  if (petInformationPopUp) Motion::Close(petInformationPopUp);
  for (GameObject* row : petContent->Children()) Destroy(row, Motion::kSlideSeconds);
}

void PetStorageManager::ShowReloadedList() {
  if (!isOpen) return;
  ShowTotal();
  ShowRows();
}

void PetStorageManager::ShowTotal() {
  SetText(totalPet, std::to_string(PetStorageRepository::Instance->response.data.size()));
}

void PetStorageManager::ShowRows() {
  DestroyChildren(petContent);
  const bool isSearch = !searched.empty();
  for (const PetUsers& pet : PetStorageRepository::Instance->response.data) {
    if (isSearch && Culture::ToLower(pet.name).find(searched) == std::string::npos) continue;
    PetButtonController& row = *Instantiate(petButton, petContent).Get<PetButtonController>();
    row.Show(pet);
    if (isSearch) row.ShowSearchDetails();
  }
}

}  // namespace wyldra
