/*
 * Posts a gift code and hands the outcome to the popup manager, which reads the reply from
 * `response` and judges for itself whether it is a refusal.
 */
#include "rewards/gifts/GiftCodeRepository.h"

#include "rewards/gifts/GiftCodePopupManager.h"

namespace wyldra {
namespace {

constexpr float kFailureDelaySeconds = 1;

}  // namespace

void GiftCodeRepository::Start() { giftcodePopUpManager = FindByType<GiftCodePopupManager>(); }

Routine GiftCodeRepository::PostGiftCode(std::string giftcode) {
  const auto reply =
      co_await Post<GiftCodeResponse>(Query(urlGiftCode).AddEscaped("code", giftcode), giftcode);
  // Without a reply `response` keeps the one before, so the manager must not be sent to read it.
  if (!reply) {
    co_await WaitForSeconds(kFailureDelaySeconds);
    giftcodePopUpManager->OpenRequestFailure(reply);
    co_return;
  }
  // Stored before the manager is called, since the manager takes the result from this field.
  response = *reply;
  co_await giftcodePopUpManager->ShowResultWhenDue();
}

}  // namespace wyldra
