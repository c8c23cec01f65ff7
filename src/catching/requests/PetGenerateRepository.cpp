#include "catching/requests/PetGenerateRepository.h"

#include "core/player/GamePlayerPrefs.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/text/Culture.h"

namespace wyldra {

Routine PetGenerateRepository::PostGeneratePet() {
  // Asked until it comes, for no pet appears until the server has sent one; told once, as GetUntilAccepted
  // tells, and signed afresh at each try.
  ++requestsUnderWay;
  while (true) {
    const std::string today = Culture::Date(Clock::UtcNow(), "yyyyMMdd");
    const int playerId = GamePlayerPrefs::getInstant().GetUserInfo()->id;
    const Ref<ClaimStatusPopup> tell = isToldFailing ? Ref<ClaimStatusPopup>() : claimStatusPopup;
    const auto reply = co_await Post<PetGenerateListResponse>(
        Query(urlGeneratePet).Sign("checksum", today, Device::UniqueIdentifier(), playerId));
    if (reply.Accepted("Generate pet error", tell)) {
      isToldFailing = false;
      --requestsUnderWay;
      response = *reply;
      Log::Info(reply.response.text);
      co_return;
    }
    isToldFailing = true;
    co_await PauseBeforeRetry();
  }
}

}  // namespace wyldra
