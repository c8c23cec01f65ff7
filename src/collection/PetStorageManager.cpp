/*
 * Builds the pet list from PetStorageRepository's last response and rebuilds it on opening, on
 * searching and on a reload while open. `searched` filters every rebuild, so a reload keeps the
 * current search. battleSceneManager is set only where the scene has one, and it switches on the
 * team handling: picked pets stay hidden across rebuilds, and closing the panel drops the team.
 */
#include "collection/PetStorageManager.h"

#include "battle/hud/PetHolderInformation.h"
#include "battle/panels/BattleSceneManager.h"
#include "collection/PetButtonController.h"
#include "core/analytics/AnalyticsReporter.h"
#include "core/helpers/Labels.h"
#include "core/helpers/Motion.h"
#include "core/player/PetStorageRepository.h"
#include "platform/text/Culture.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace wyldra {

void PetStorageManager::Start() {
  battleSceneManager = FindByType<BattleSceneManager>();
  // Reloads are heard even while the panel is closed; ShowReloadedList ignores them then, and the
  // next opening builds fresh rows.
  PetStorageRepository::Instance->onLoaded.Add(this, &PetStorageManager::ShowReloadedList);
}

void PetStorageManager::OpenPetStorageCanvas() {
  AnalyticsReporter::GetInstant().AnalyticsOpenScreen("PetStorage");
  isOpen = true;
  ShowTotal();
  nameSearch->text.clear();
  // Cleared before ShowRows, which would otherwise still apply the last search.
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
  for (GameObject* row : petContent->Children()) {
    // A tap on the leaving panel must not pick or open anything.
    row->Get<Button>()->SetEnabled(false);
    // The rows stay until the slide is over, so that the panel does not empty while still in view.
    Destroy(row, Motion::kSlideSeconds);
  }
  if (battleSceneManager) DiscardTeam();
}

void PetStorageManager::RefreshBattlePet() {
  // Needs battleSceneManager, so this must be called only in the battle scene.
  DiscardTeam();
  for (GameObject* row : petContent->Children()) row->SetActive(true);
}

void PetStorageManager::DiscardTeam() {
  // Slots and ids go together: an id left behind would keep its pet's row hidden at the next
  // rebuild.
  DestroyChildren(FindByName(kPetHolder));
  battleSceneManager->petHolderId.clear();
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
    // Both sides are in lower case, so "REX" finds "T-Rex".
    if (isSearch && Culture::ToLower(pet.name).find(searched) == std::string::npos) continue;
    PetButtonController& row = *Instantiate(petButton, petContent).Get<PetButtonController>();
    row.Show(pet);
    if (isSearch) row.ShowSearchDetails();
    // Comes after Show, which fills the id that is compared with the team.
    if (battleSceneManager) HandToSlotIfPicked(row);
  }
}

void PetStorageManager::HandToSlotIfPicked(PetButtonController& row) {
  if (std::ranges::count(battleSceneManager->petHolderId, row.petUsers.id) == 0) return;
  row.Object().SetActive(false);
  for (const auto& slot : FindAllByType<PetHolderInformation>()) {
    // The rebuild destroyed the row that the slot held, so the slot is given the new one.
    if (slot->pestUserId == row.petUsers.id) slot->petbutton = row.Object();
  }
}

}  // namespace wyldra
