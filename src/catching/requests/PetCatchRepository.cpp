#include "catching/requests/PetCatchRepository.h"

#include <algorithm>

#include "catching/CatchTutorial.h"
#include "catching/requests/PetGenerateRepository.h"
#include "core/player/PetStorageRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/device/Device.h"

namespace wyldra {

Routine PetCatchRepository::PostCatchingPet() {
  verdict = Verdict::Awaited;
  const int petWaitingId = PetGenerateRepository::WildPet().id;
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  const int playerId = prefs.GetUserInfo()->id;
  // Kept before the send: when neither the reply nor the list of pets comes, the hub's next list tells.
  prefs.SaveCatchUnconfirmed(petWaitingId);
  const auto reply = co_await Post<PetCatchResponse>(
      Query(urlCatchingPet)
          .Add("petWaitingId", petWaitingId)
          .Sign("checksum", petWaitingId, Device::UniqueIdentifier(), playerId));

  if (reply.Failed() || !reply) {
    // Told, though the server may have caught the pet all the same: its list of the player's pets tells.
    reply.Check("Catch pet error", claimStatusPopup);
    const std::optional<bool> caught = co_await FindCaughtPet(petWaitingId);
    if (caught == false) prefs.SettleCatch(petWaitingId, false);
    if (caught != true) {
      verdict = Verdict::Lost;
      co_return;
    }
  } else if (!reply.Accepted("Catch pet error", claimStatusPopup)) {
    prefs.SettleCatch(petWaitingId, false);
    verdict = Verdict::Lost;
    co_return;
  } else {
    response = *reply;
  }
  verdict = Verdict::Caught;
  prefs.SettleCatch(petWaitingId, true);
  CatchTutorial::Finish();
}

Task<std::optional<bool>> PetCatchRepository::FindCaughtPet(int petWaitingId) {
  const auto pets = co_await Get<PetStorageListResponse>(Query(PetStorageRepository::urlPetStorage));
  if (pets.ReportFailure("Pet Storage Error") || !pets || !pets->IsOk()) co_return std::nullopt;
  const auto pet = std::ranges::find(pets->data, petWaitingId, &PetUsers::id);
  if (pet == pets->data.end()) co_return false;
  // The reward went with the reply that was lost; the hub shows what it brought.
  response = {};
  response.data.petUsers = *pet;
  co_return true;
}

}  // namespace wyldra
