#include "catching/requests/PetGenerateRepository.h"

#include "core/player/GamePlayerPrefs.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/text/Culture.h"

namespace wyldra {

Routine PetGenerateRepository::PostGeneratePet() {
  // Told once; then asked again quietly, for no pet appears until the server has sent one.
  Ref<ClaimStatusPopup> tell = claimStatusPopup;
  ++requestsUnderWay;
  while (true) {
    const std::string today = Culture::Date(Clock::UtcNow(), "yyyyMMdd");
    const int playerId = GamePlayerPrefs::getInstant().GetUserInfo()->id;
    const auto reply = co_await Post<PetGenerateListResponse>(
        Query(urlGeneratePet).Sign("checksum", today, Device::UniqueIdentifier(), playerId));
    if (reply.Accepted("Generate pet error", tell)) {
      --requestsUnderWay;
      response = *reply;
      Log::Info(reply.response.text);
      co_return;
    }
    tell = {};
    co_await PauseBeforeRetry();
  }
}

}  // namespace wyldra
