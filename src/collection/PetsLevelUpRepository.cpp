#include "collection/PetsLevelUpRepository.h"

#include "collection/BonusCanvasControl.h"
#include "collection/TutorialPetLevelUp.h"
#include "collection/care/PetinformationManager.h"
#include "core/player/PetIsPlaying.h"
#include "core/player/PetStorageRepository.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"
#include "play/panels/PWPpetInformation.h"

namespace wyldra {
namespace {

constexpr char kLacksCrystals[] = "You don't have enough crystals to upgrade.Set traps to get crystals!";
constexpr char kLacksExperience[] =
    "Your pet lacks experience to upgrade.You need to let the pet play to get enough experience!";

}  // namespace

void PetsLevelUpRepository::Start() { petInformation = FindByType<PWPpetInformation>(); }

void PetsLevelUpRepository::PetLevelUp() {
  const std::optional<int> price = Culture::ParseInt(PetinformationManager::Instance->rubyNeed->text);
  if (!price) return;
  if (UserInforRepository::Instance->userInfor->numCrystals >= *price) {
    StartRoutine(GetPetsLevelUp());
  } else {
    claimStatusPopup->OpenLocalized(kLacksCrystals);
  }
}

Routine PetsLevelUpRepository::GetPetsLevelUp() {
  const bool answered = co_await Request(PetinformationManager::Instance->petUserID->text, kNetworkError);
  if (!answered) co_return;
  if (!reponses.IsOk()) co_return claimStatusPopup->OpenLocalized(kLacksExperience);
  popupBonus->OpenPopUpBonusLevelUp();
  PetStorageRepository::Instance->GetPetStorage();
  UserInforRepository::Instance->GetUserInformation();
  TutorialPetLevelUp::Finish();
}

Routine PetsLevelUpRepository::PWPgetPetsLevelUp() {
  const bool answered = co_await Request(PetIsPlaying::instance->id, kServerError);
  if (!answered) co_return;
  if (reponses.IsOk()) {
    petInformation->OpenReward();
    TutorialPetLevelUp::Finish();
  } else if (reponses.IsError()) {
    petInformation->OpenFailedReward();
  }
}

Task<bool> PetsLevelUpRepository::Request(std::string petUserId, const char* failureMessage) {
  const auto reply = co_await Post<PetLevelUpResponse>(Query(urlPetLevelUp).Add("petId", petUserId));
  if (!reply.Check("Pet level-up failed", claimStatusPopup, failureMessage)) co_return false;
  reponses = *reply;
  co_return true;
}

}  // namespace wyldra
