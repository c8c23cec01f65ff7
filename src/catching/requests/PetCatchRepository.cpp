#include "catching/requests/PetCatchRepository.h"

#include "catching/CatchTutorial.h"
#include "catching/requests/PetGenerateRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/device/Device.h"

namespace wyldra {

Routine PetCatchRepository::PostCatchingPet() {
  verdict = Verdict::Awaited;
  const int petWaitingId = PetGenerateRepository::WildPet().id;
  const int playerId = GamePlayerPrefs::getInstant().GetUserInfo()->id;
  const auto reply = co_await Post<PetCatchResponse>(
      Query(urlCatchingPet)
          .Add("petWaitingId", petWaitingId)
          .Sign("checksum", petWaitingId, Device::UniqueIdentifier(), playerId));

  verdict = Verdict::Lost;
  if (reply.ReportFailure("Catch pet error", claimStatusPopup)) co_return;
  if (reply) response = *reply;
  if (!reply || response.IsError()) {
    claimStatusPopup->OpenPopUp(kServerError);
    co_return;
  }
  verdict = Verdict::Caught;
  GamePlayerPrefs::getInstant().SavePetCaugth();
  CatchTutorial::Finish();
}

}  // namespace wyldra
