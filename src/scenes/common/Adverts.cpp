#include "scenes/common/Adverts.h"

#include "shop/ads/AdRewardDispatcher.h"
#include "shop/ads/BonusAdsRepository.h"
#include "shop/ads/RewardedAdController.h"

namespace wyldra::scenes {

void AddRewardedAdverts(const SceneFrame& scene) {
  BonusAdsRepository& claims = scene.AddRepository<BonusAdsRepository>();
  claims.localizedString = scene.message.localize;
  scene.gameManager.Add<AdRewardDispatcher>().bonusAdsRepository = claims;
  scene.gameManager.Add<RewardedAdController>();
}

}  // namespace wyldra::scenes
