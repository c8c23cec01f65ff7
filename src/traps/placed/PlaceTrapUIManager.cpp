/*
 * Opens and closes the trap scene's popups, with a sound for each step that the player takes. What
 * a claimed trap held is read from the response that TrapClaimedRepository keeps, so the
 * congratulation and reward popups may open only once a claim has been answered. A win passes from
 * the congratulation to the reward and hides the dummy popup on the way, while a failed catch
 * hides it on closing.
 */
#include "traps/placed/PlaceTrapUIManager.h"

#include <algorithm>

#include "core/helpers/Motion.h"
#include "core/helpers/SpriteManager.h"
#include "core/popups/itemRewardController.h"
#include "traps/placed/ActiveTrapController.h"
#include "traps/requests/TrapClaimedRepository.h"

namespace wyldra {

namespace {

const TrapClaimedDto& LastClaim() { return TrapClaimedRepository::Instance->response.data; }

}  // namespace

void PlaceTrapUIManager::Start() {
  for (GameObject& popup : {congratulationPopUp, rewardedItemPopUp, catchFailedPopUp, timeCheckPopUp}) {
    Motion::Hide(popup);
  }
  CloseDummyPopUp();
}

void PlaceTrapUIManager::OpenDummyPopUp() { dummyPopUp->SetActive(true); }

void PlaceTrapUIManager::CloseDummyPopUp() { dummyPopUp->SetActive(false); }

void PlaceTrapUIManager::OpenTimeCheckPopUp(int diamondNeed) {
  UIAudioSource->PlayOneShot(OpenSound);
  Motion::Open(timeCheckPopUp);
  checkTimeText->text = std::to_string(diamondNeed);
}

void PlaceTrapUIManager::CloseTimeCheckPopUp() {
  UIAudioSource->PlayOneShot(CloseSound);
  Motion::Close(timeCheckPopUp);
  // The reference is empty when no trap was tapped or the tapped one has left the field.
  if (activeTrapController) activeTrapController->AllowTaps();
}

void PlaceTrapUIManager::ClaimTrapByDiamond() { activeTrapController->TrapClaimByDiamond(); }

void PlaceTrapUIManager::OpenCongratulationPopUp() {
  Motion::Open(congratulationPopUp);
  UIAudioSource->PlayOneShot(congratulationSound);
  const PetsBase& pet = LastClaim().pet;
  ShowStats(pet, "Strength");
  // A species is named as its pictures are, with "_" between words.
  std::ranges::replace(petName->text, '_', ' ');
  // The picture is looked up by the untouched pet.name: only the label loses its "_", so Wild_Boar
  // reads "Wild Boar" and still finds its sprite.
  SpriteManager::ShowPet(petIcon, pet.name, pet.rarity, pet.elementPets);
}

void PlaceTrapUIManager::CloseCongratulationPopUpAndOpenItemRewardPopUp() {
  UIAudioSource->PlayOneShot(OpenSound);
  Motion::Close(congratulationPopUp);
  Motion::Open(rewardedItemPopUp);
  itemRewardController& row = itemRewardController::Create(itemRewardButton, itemRewardContent);
  // Kept so that CloseItemRewardPopUp can destroy this row; otherwise the next reward would be
  // listed below it.
  lastRewardRow = row.Object();
  row.itemRewardAmountText->text = "+" + std::to_string(LastClaim().numberCrystal);
  SpriteManager::ShowMoney(row.itemRewardIcon, SpriteManager::kCrystalIcon);
  CloseDummyPopUp();
}

void PlaceTrapUIManager::CloseItemRewardPopUp() {
  UIAudioSource->PlayOneShot(CloseSound);
  Destroy(lastRewardRow);
  Motion::Close(rewardedItemPopUp);
}

void PlaceTrapUIManager::OpenCatchFailedPopUp() {
  UIAudioSource->PlayOneShot(CloseSound);
  Motion::Open(catchFailedPopUp);
}

void PlaceTrapUIManager::closeCatchfailedPopUp() {
  UIAudioSource->PlayOneShot(CloseSound);
  Motion::Close(catchFailedPopUp);
  CloseDummyPopUp();
}

}  // namespace wyldra
