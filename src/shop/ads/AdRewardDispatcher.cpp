/*
 * Turns the kind of a watched advert into the action name that the bonus repository claims; a kind
 * without a name, such as AutoShow, claims nothing.
 */
#include "shop/ads/AdRewardDispatcher.h"

#include "platform/scene/PerRun.h"
#include "shop/ads/BonusAdsRepository.h"

namespace wyldra {

AdRewardDispatcher& AdRewardDispatcher::GetInstant() {
  static PerRun<AdRewardDispatcher> bare;
  // Only fills an empty place; a dispatcher that wakes later replaces it.
  if (!instants) instants = *bare;
  return *instants;
}

void AdRewardDispatcher::BonusForAds(AdsBonusType type) const {
  if (!bonusAdsRepository) return;
  if (type == AdsBonusType::ViewAds) bonusAdsRepository->BonusAds("ViewAds");
  if (type == AdsBonusType::Bonus20Ring) bonusAdsRepository->BonusAds("ViewAdsToGetRing");
}

}  // namespace wyldra
