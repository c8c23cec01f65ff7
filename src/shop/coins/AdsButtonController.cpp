/*
 * Wires the advert button to ask for a rewarded advert; without a controller a click does nothing.
 */
#include "shop/coins/AdsButtonController.h"

#include "platform/ui/Button.h"
#include "shop/ads/RewardedAdController.h"

namespace wyldra {

void AdsButtonController::Start() {
  ads->onClick.Add([] {
    if (const auto adverts = RewardedAdController::GetInstant())
      adverts->ShowRewardedAd(AdsBonusType::ViewAds);
  });
}

}  // namespace wyldra
