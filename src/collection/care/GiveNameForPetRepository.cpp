#include "collection/care/GiveNameForPetRepository.h"

#include "core/helpers/LockedField.h"
#include "core/player/PetStorageRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/replies/PetReplies.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace wyldra {

void GiveNameForPetRepository::ChangeNameOfPet() { BeginEdit(nameOfPet); }

void GiveNameForPetRepository::GiveNameForPet() {
  if (!CommitEdit(nameOfPet)) return;
  if (nameOfPet->text.empty()) return claimStatusPopup->OpenPopUp("The Pet Name field is required");
  StartRoutine(SendName(nameOfPet->text));
}

Routine GiveNameForPetRepository::SendName(std::string petName) {
  const auto reply = co_await Post<GiveNameForPetRespone>(
      Query(urlGiveNameForPet).Add("petUserId", petUserID->text).AddEscaped("petName", petName));
  if (!reply.Check("Naming the pet failed")) co_return;
  PetStorageRepository::Instance->GetPetStorage();
  if (reply->IsError()) claimStatusPopup->OpenPopUp("Change name failed");
}

}  // namespace wyldra
