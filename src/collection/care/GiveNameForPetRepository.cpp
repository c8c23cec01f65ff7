#include "collection/care/GiveNameForPetRepository.h"

#include "core/helpers/LockedField.h"
#include "core/player/PetStorageRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/replies/PetReplies.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace wyldra {

void GiveNameForPetRepository::ChangeNameOfPet() {
  if (nameOfPet->readOnly) nameBeforeEdit = nameOfPet->text;
  BeginEdit(nameOfPet);
}

void GiveNameForPetRepository::GiveNameForPet() {
  if (!CommitEdit(nameOfPet)) return;
  if (nameOfPet->text.empty()) {
    nameOfPet->text = nameBeforeEdit;
    return claimStatusPopup->OpenLocalized("The Pet Name field is required");
  }
  StartRoutine(SendName(nameOfPet->text));
}

Routine GiveNameForPetRepository::SendName(std::string petName) {
  const std::string oldName = nameBeforeEdit;
  const auto reply = co_await Post<GiveNameForPetRespone>(
      Query(urlGiveNameForPet).Add("petUserId", petUserID->text).AddEscaped("petName", petName));
  // Whatever came back, the reloaded list brings the server's name into the field.
  if (reply && reply->IsOk()) co_return PetStorageRepository::Instance->GetPetStorage();
  // Until then the field shows the name that the pet had.
  if (nameOfPet->text == petName) nameOfPet->text = oldName;
  if (!reply) {
    reply.ReportFailure("Naming the pet failed");
    reply.TellFailure(claimStatusPopup);
  } else if (reply->IsError()) {
    claimStatusPopup->OpenLocalized("Change name failed");
  }
  // The player has been told.
  PetStorageRepository::Instance->GetPetStorageQuietly();
}

}  // namespace wyldra
