#include "collection/care/PetTransferRepository.h"

#include <algorithm>

#include "collection/BonusCanvasControl.h"
#include "collection/care/PetinformationManager.h"
#include "core/player/GlobalControl.h"
#include "core/player/PetStorageRepository.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/ui/Text.h"

namespace wyldra {

Routine PetTransferRepository::SendTransfer() {
  const std::string petUserId = petinformationManager->petUserID->text;
  const auto reply = co_await Post<PetTransferRespone>(Query(urlPetTransfer).Add("petUserId", petUserId));
  if (!reply.Check("Pet transfer failed", claimStatusPopup)) {
    co_await ShowWhatTheServerHolds(petUserId);
    co_return;
  }
  reponses = *reply;
  if (!reponses.IsOk()) co_return claimStatusPopup->OpenPopUp(reponses.desc);
  bonusCanvas->OpenPopupBonusPetTranfer();
  PetStorageRepository::Instance->GetPetStorage();
  UserInforRepository::Instance->GetUserInformation();
  petinformationManager->ClosePetInformationPopUp();
  GlobalControl::Instance->RestInforPet();
}

Task<void> PetTransferRepository::ShowWhatTheServerHolds(std::string petUserId) {
  // The server may have taken the pet and paid for it, and lost only its reply: the list and the wallet are
  // read again, and a pet that has gone takes its popup with it. The player has been told already.
  UserInforRepository::Instance->GetUserInformationQuietly();
  const bool listed = co_await PetStorageRepository::Instance->ResetPetStorageQuietly();
  if (!listed) co_return;
  const std::vector<PetUsers>& pets = PetStorageRepository::Instance->response.data;
  if (std::ranges::any_of(pets, [&](const PetUsers& pet) { return std::to_string(pet.id) == petUserId; })) co_return;
  petinformationManager->ClosePetInformationPopUp();
  GlobalControl::Instance->RestInforPet();
}

}  // namespace wyldra
