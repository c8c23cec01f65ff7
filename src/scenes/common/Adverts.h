#pragma once

#include "scenes/common/SceneFrame.h"
#include "shop/ads/BonusAdsRepository.h"

namespace wyldra::scenes {

/// The scene's one repository for the rewards of adverts and shares, added when it is first asked for.
BonusAdsRepository& BonusClaimsOf(const SceneFrame& scene);

/// The controller, dispatcher and claim repository of rewarded adverts, on the game manager.
void AddRewardedAdverts(const SceneFrame& scene);

}  // namespace wyldra::scenes
