#pragma once

#include "platform/scene/Component.h"
#include "shop/ads/AdsBonusType.h"

namespace wyldra {

class BonusAdsRepository;

/// Claims the server's reward for a kind of advert.
class AdRewardDispatcher : public Component {
 public:
  static inline Ref<AdRewardDispatcher> instants;
  /// The scene's dispatcher, or a bare one that claims nothing.
  static AdRewardDispatcher& GetInstant();

  Ref<BonusAdsRepository> bonusAdsRepository;

  void BonusForAds(AdsBonusType type) const;

  void Awake() override { instants = this; }
};

}  // namespace wyldra
