#include "catching/requests/PetGenerateRepository.h"

#include "core/player/GamePlayerPrefs.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/text/Culture.h"

namespace wyldra {

Routine PetGenerateRepository::PostGeneratePet() {
  // Asked until it comes, for no pet appears until the server has sent one; signed afresh at each try.
  ++requestsUnderWay;
  const auto ask = [this] {
    const std::string today = Culture::Date(Clock::UtcNow(), "yyyyMMdd");
    const int playerId = GamePlayerPrefs::getInstant().GetUserInfo()->id;
    return Post<PetGenerateListResponse>(
        Query(urlGeneratePet).Sign("checksum", today, Device::UniqueIdentifier(), playerId));
  };
  const auto reply = co_await UntilAccepted<PetGenerateListResponse>(ask, "Generate pet error", claimStatusPopup);
  --requestsUnderWay;
  response = *reply;
  Log::Info(reply.response.text);
}

}  // namespace wyldra
