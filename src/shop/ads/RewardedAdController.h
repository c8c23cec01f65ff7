#pragma once

#include <memory>

#include "core/Features.h"
#include "platform/scene/Event.h"
#include "shop/ads/AdController.h"
#include "shop/ads/AdsBonusType.h"

namespace wyldra {

/// Keeps one rewarded advert loaded, shows it on request, and has its reward claimed.
class RewardedAdController : public AdController, public AutomaticAd {
 public:
  /// Raised on the service's thread: add listeners before the controller starts.
  struct Hooks {
    Event<> OnAdLoadedEvent, OnAdFailedToLoadEvent, OnAdOpeningEvent, OnAdFailedToShowEvent;
    Event<> OnUserEarnedRewardEvent, OnAdClosedEvent;
  };

  static inline Ref<RewardedAdController> instants;
  static Ref<RewardedAdController> GetInstant() { return instants; }

  const std::shared_ptr<Hooks> hooks = std::make_shared<Hooks>();

  void ShowRewardedAd(AdsBonusType kind);
  void ShowAutomaticAd() override { ShowRewardedAd(AdsBonusType::AutoShow); }
  /// Claims for the kind that was asked for last.
  void BonusForAds();

  void Awake() override;
  void Start() override;

 private:
  class Loader;

  std::shared_ptr<Loader> loader;
  AdsBonusType type = AdsBonusType::ViewAds;
};

}  // namespace wyldra
