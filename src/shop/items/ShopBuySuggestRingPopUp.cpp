/*
 * Offers the ring pack held in GlobalControl, or a rewarded advert. Amount and price are read at
 * each opening, so a pack that arrives later shows the next time.
 */
#include "shop/items/ShopBuySuggestRingPopUp.h"

#include "core/helpers/Labels.h"
#include "core/helpers/Motion.h"
#include "core/player/GlobalControl.h"
#include "platform/text/Culture.h"
#include "platform/ui/Button.h"
#include "shop/ads/RewardedAdController.h"

namespace wyldra {

void ShopBuySuggestRingPopUp::Start() {
  Motion::Hide(popupSuccess);
  ads->onClick.Add(this, [this] {
    // The popup closes first, whether or not there is a controller to show an advert.
    CloseShopBuySuggestRingPopUp();
    if (const auto adverts = RewardedAdController::GetInstant())
      adverts->ShowRewardedAd(AdsBonusType::Bonus20Ring);
  });
}

void ShopBuySuggestRingPopUp::OpenShopBuySuggestRingPopUp() {
  const Items& ringPack = GlobalControl::Instance->items;
  // A pack of 20 reads "+20".
  SetText(amountText, std::string("+").append(std::to_string(ringPack.amount)));
  SetText(priceText, Culture::Real(ringPack.coin));
  Motion::Open(popupSuccess);
}

void ShopBuySuggestRingPopUp::CloseShopBuySuggestRingPopUp() { Motion::Close(popupSuccess); }

}  // namespace wyldra
