#include "collection/care/PetTransferRepository.h"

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
  if (!reply.Check("Pet transfer failed", claimStatusPopup)) co_return;
  reponses = *reply;
  if (!reponses.IsOk()) co_return claimStatusPopup->OpenPopUp(reponses.desc);
  bonusCanvas->OpenPopupBonusPetTranfer();
  PetStorageRepository::Instance->GetPetStorage();
  UserInforRepository::Instance->GetUserInformation();
  petinformationManager->ClosePetInformationPopUp();
  GlobalControl::Instance->RestInforPet();
}

}  // namespace wyldra
