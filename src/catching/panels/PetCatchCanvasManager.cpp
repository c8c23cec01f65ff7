/*
 * Shows the catch scene's messages and leads the player from a throw to the next pet.
 * OpenCongratulationPopUp waits for the verdict in PetCatchRepository, then shows the pet or lets
 * it escape. OpenRewardedItemAndCloseCongratulationPopUp lists the bonus from the same response
 * and requests the next pet, and CloseRewardedItemPopUp clears that list and begins the wait for
 * it. popupIsOn stays set from the congratulation until the reward is closed.
 */
#include "catching/panels/PetCatchCanvasManager.h"

#include "catching/encounter/PetCatchController.h"
#include "catching/panels/ExperienceRewardController.h"
#include "catching/requests/PetCatchRepository.h"
#include "catching/requests/PetGenerateRepository.h"
#include "catching/rings/RingCount.h"
#include "core/Features.h"
#include "core/helpers/Motion.h"
#include "core/helpers/SpriteManager.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/GlobalControl.h"
#include "core/popups/itemRewardController.h"
#include "core/records/Vocabulary.h"

namespace wyldra {
namespace {

constexpr float kBannerSeconds = 2;
constexpr float kPetAroundSeconds = 10;
constexpr float kFootstepDelaySeconds = 3;
constexpr float kFootstepSeconds = 8;
constexpr int kCatchesPerAdvert = 5;
/// The players who are asked to share a legendary catch.
constexpr int kFirstSharingLevel = 3, kLastSharingLevel = 20;

}  // namespace

void PetCatchCanvasManager::Start() {
  for (GameObject& popup :
       {congratulationPopUp, appearedText, dissapearedText, rewardedItemPopUp, popupPetOut})
    Motion::Hide(popup);
  CloseNitificationShare();
  petCatchController = FindByType<PetCatchController>();
}

void PetCatchCanvasManager::OpenWildAnimalAppearText() {
  Motion::Open(appearedText);
  Invoke(&PetCatchCanvasManager::CloseWildAnimalAppearText, kBannerSeconds);
}

void PetCatchCanvasManager::CloseWildAnimalAppearText() { Motion::Close(appearedText); }

void PetCatchCanvasManager::OpenWildAnimalDissapearText() {
  Motion::Open(dissapearedText);
  Invoke(&PetCatchCanvasManager::CloseWildAnimalDissapearText, kBannerSeconds);
  // Counted from the opening of the banner, not from its end: the banner closes after 2 seconds,
  // the footsteps come at 3 and go at 11.
  Invoke(&PetCatchCanvasManager::OpenNotificationFootstepPopUp, kFootstepDelaySeconds);
}

void PetCatchCanvasManager::CloseWildAnimalDissapearText() { Motion::Close(dissapearedText); }

void PetCatchCanvasManager::OpenNotificationPetAroundPopUp() {
  NotificationPetAroundPopUp->SetActive(true);
  Invoke(&PetCatchCanvasManager::CloseNotificationPetAroundPopUp, kPetAroundSeconds);
}

void PetCatchCanvasManager::OpenNotificationFootstepPopUp() {
  NotificationFootstepPopUp->SetActive(true);
  Invoke(&PetCatchCanvasManager::CloseNotificationFootstepPopUp, kFootstepSeconds);
}

void PetCatchCanvasManager::OpenPetOutPopup() { Motion::Open(popupPetOut); }

void PetCatchCanvasManager::ClosePetOutPopup() { Motion::Close(popupPetOut); }

void PetCatchCanvasManager::OpenNotificationShare() {
  notificationShare->SetActive(true);
  // Both notices are hidden at once, without waiting for their timers to run out.
  CloseNotificationPetAroundPopUp();
  CloseNotificationFootstepPopUp();
}

Routine PetCatchCanvasManager::OpenCongratulationPopUp() {
  using Verdict = PetCatchRepository::Verdict;
  co_await WaitForSeconds(PetCatchController::kSuspenseSeconds);
  // The report resets the verdict to Awaited when it begins, so it must have begun before the
  // suspense ends; otherwise the verdict of the previous catch would end this wait at once.
  co_await WaitUntil([] { return PetCatchRepository::Instance->verdict != Verdict::Awaited; });
  if (PetCatchRepository::Instance->verdict == Verdict::Lost) {
    petCatchController->LosePet();
    co_return;
  }

  // Reached only with a confirmed catch. After a lost one the clone is still there when LosePet is
  // called.
  Destroy(petCatchController->petClone);
  popupIsOn = true;
  Motion::Open(congratulationPopUp);
  const PetUsers& caught = PetCatchRepository::Instance->response.data.petUsers;
  // Still the pet just caught, since this class requests the next one only when the reward opens.
  const PetWaiting& wild = PetGenerateRepository::WildPet();
  ShowStats(caught, "Power");
  SpriteManager::ShowPet(petIcon, wild.name, wild.rarity, wild.element);

  const int level = GamePlayerPrefs::getInstant().GetUserInfo()->level;
  // Both ends count: levels 3 and 20 are asked, 2 and 21 are not.
  if (level >= kFirstSharingLevel && level <= kLastSharingLevel &&
      caught.rarity == NameOf(RarityEnum::Legendary))
    OpenNotificationShare();
}

void PetCatchCanvasManager::OpenRewardedItemAndCloseCongratulationPopUp() {
  CloseNitificationShare();
  popupIsOn = true;
  Motion::Close(congratulationPopUp);
  Motion::Open(rewardedItemPopUp);

  // When the catch was confirmed only by the server's list of pets, the response was reset and
  // given nothing but the pet, so the bonus then holds just its defaults.
  const BonusDto& bonus = PetCatchRepository::Instance->response.data.bonus;
  for (const Items& item : bonus.itemList) {
    const itemRewardController& row = itemRewardController::Create(rewardItem, itemRewardContent);
    row.itemRewardAmountText->text = "+" + std::to_string(item.amount);
    SpriteManager::ShowItem(row.itemRewardIcon, item.name);
    // Rings won are also added to the scene's counter, by the same amount as the row shows.
    if (item.name == kRing) RingCount::instants->AddBuyRing(item.amount);
  }
  // Without experience the row is hidden, though its text is still set.
  EXPReward->SetActive(bonus.experience > 0);
  ExperienceRewardController::Instance->ExpAmountText->text = "+" + std::to_string(bonus.experience);
  // The request runs while the player looks at the reward. Its reply replaces the wild pet, whose
  // picture must therefore have been shown before.
  StartRoutine(PetGenerateRepository::Instance->PostGeneratePet());
}

void PetCatchCanvasManager::CloseRewardedItemPopUp() {
  AutomaticAd::Count(GlobalControl::Instance->catchAmount, kCatchesPerAdvert);
  popupIsOn = false;
  // The rows belong to this catch alone; if they stayed, the next reward would list them again
  // above its own.
  DestroyChildren(itemRewardContent);
  Motion::Close(rewardedItemPopUp);
  Invoke(&PetCatchCanvasManager::OpenNotificationFootstepPopUp, kFootstepDelaySeconds);
  petCatchController->AwaitNextPet(PetCatchController::kStayAfterCatchSeconds);
}

}  // namespace wyldra
