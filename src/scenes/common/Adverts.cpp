/*
 * Sets up rewarded adverts on the game manager, with one claims repository that the dispatcher
 * shares with other callers of BonusClaimsOf.
 */
#include "scenes/common/Adverts.h"

#include "shop/ads/AdRewardDispatcher.h"
#include "shop/ads/RewardedAdController.h"

namespace wyldra::scenes {

BonusAdsRepository& BonusClaimsOf(const SceneFrame& scene) {
  // Asking twice is harmless to the wiring: the second call finds the first repository and adds
  // none.
  if (const Ref<BonusAdsRepository> existing = scene.gameManager.Get<BonusAdsRepository>()) return existing;
  BonusAdsRepository& claims = scene.AddRepository<BonusAdsRepository>();
  claims.localizedString = scene.message.localize;
  return claims;
}

void AddRewardedAdverts(const SceneFrame& scene) {
  scene.gameManager.Add<AdRewardDispatcher>().bonusAdsRepository = BonusClaimsOf(scene);
  scene.gameManager.Add<RewardedAdController>();
}

}  // namespace wyldra::scenes
