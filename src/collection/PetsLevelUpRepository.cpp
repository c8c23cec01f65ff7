#include "collection/PetsLevelUpRepository.h"

#include "collection/BonusCanvasControl.h"
#include "collection/TutorialPetLevelUp.h"
#include "collection/care/PetinformationManager.h"
#include "core/player/PetIsPlaying.h"
#include "core/player/PetStorageRepository.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/input/Input.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"
#include "play/panels/PWPpetInformation.h"
#include "play/requests/UserInforRwpRepository.h"

namespace wyldra {
namespace {

constexpr char kLacksCrystals[] = "You don't have enough crystals to upgrade.Set traps to get crystals!";
constexpr char kLacksExperience[] =
    "Your pet lacks experience to upgrade.You need to let the pet play to get enough experience!";
constexpr char kAtTopLevel[] = "This pet is at the top level and cannot level up any more.";

/// What the player reads of a refused level-up, by the server's reason and what the player seemed to have.
const char* RefusalMessage(const std::string& reason, bool seemedToHaveCrystals) {
  if (reason == "This pet is at the highest level") return kAtTopLevel;
  if (!seemedToHaveCrystals || reason.starts_with("Not enough of this item: Crystal")) return kLacksCrystals;
  return kLacksExperience;
}

}  // namespace

void PetsLevelUpRepository::Start() { petInformation = FindByType<PWPpetInformation>(); }

void PetsLevelUpRepository::PetLevelUp() {
  const std::optional<int> price = Culture::ParseInt(PetinformationManager::Instance->rubyNeed->text);
  if (!price) return;
  const bool hasCrystals = UserInforRepository::Instance->userInfor->numCrystals >= *price;
  // Short of crystals, the server is asked all the same: only it knows whether the pet is at the top level,
  // which is then what the player must hear.
  if (hasCrystals || Input::IsInternetReachable()) {
    StartRoutine(GetPetsLevelUp(hasCrystals));
  } else {
    claimStatusPopup->OpenLocalized(kLacksCrystals);
  }
}

Routine PetsLevelUpRepository::GetPetsLevelUp(bool hasCrystals) {
  const bool answered = co_await Request(PetinformationManager::Instance->petUserID->text);
  if (!answered) {
    co_await ReloadShownPet();
    co_return;
  }
  if (!reponses.IsOk()) co_return claimStatusPopup->OpenLocalized(RefusalMessage(reponses.desc, hasCrystals));
  popupBonus->OpenPopUpBonusLevelUp();
  PetStorageRepository::Instance->GetPetStorage();
  UserInforRepository::Instance->GetUserInformation();
  TutorialPetLevelUp::Finish();
}

Routine PetsLevelUpRepository::PWPgetPetsLevelUp() {
  const bool answered = co_await Request(PetIsPlaying::instance->id);
  if (!answered) {
    // The server may have levelled the pet up all the same: these reloads bring its figures to the panel.
    // The player has been told.
    if (UserInforRwpRepository::Instance) {
      UserInforRwpRepository::Instance->KeepQuietUntilAnswered();
      UserInforRwpRepository::Instance->GetUserInforPWP();
    }
    if (PetStorageRepository::Instance) co_await PetStorageRepository::Instance->ResetPetStorageQuietly();
    co_return;
  }
  if (reponses.IsOk()) {
    petInformation->OpenReward();
    TutorialPetLevelUp::Finish();
  } else if (reponses.IsError()) {
    petInformation->OpenFailedReward();
  }
}

Task<bool> PetsLevelUpRepository::Request(std::string petUserId) {
  const auto reply = co_await Post<PetLevelUpResponse>(Query(urlPetLevelUp).Add("petId", petUserId));
  if (!reply) {
    reply.ReportFailure("Pet level-up failed");
    reply.TellFailure(claimStatusPopup);
    co_return false;
  }
  reponses = *reply;
  co_return true;
}

Task<void> PetsLevelUpRepository::ReloadShownPet() {
  // The server may have levelled the pet up, and taken the crystals, all the same. The player has been told.
  co_await PetStorageRepository::Instance->ResetPetStorageQuietly();
  co_await UserInforRepository::Instance->GetUserInfor(true);
  if (PetinformationManager::Instance) PetinformationManager::Instance->ShowPetInformation();
}

}  // namespace wyldra
