#include "catching/requests/PetGenerateRepository.h"

#include "core/player/GamePlayerPrefs.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/text/Culture.h"

namespace wyldra {

Routine PetGenerateRepository::PostGeneratePet() {
  const std::string today = Culture::Date(Clock::UtcNow(), "yyyyMMdd");
  const int playerId = GamePlayerPrefs::getInstant().GetUserInfo()->id;
  ++requestsUnderWay;
  const auto reply = co_await Post<PetGenerateListResponse>(
      Query(urlGeneratePet).Sign("checksum", today, Device::UniqueIdentifier(), playerId));
  --requestsUnderWay;
  if (!reply.Check("Generate pet error", claimStatusPopup)) co_return;
  response = *reply;
  Log::Info(reply.response.text);
}

}  // namespace wyldra
