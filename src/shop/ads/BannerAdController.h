#pragma once

#include <memory>

#include "platform/scene/Event.h"
#include "shop/ads/AdController.h"

namespace wyldra {

class RectTransform;

/// Requests a banner once the service is ready, and moves a panel out from under it. The banner itself is
/// kept in Banner::view, so a later scene can remove it and a later controller replaces it.
class BannerAdController : public AdController {
 public:
  /// Raised on the service's thread: add listeners before the controller starts.
  struct Hooks {
    Event<> OnAdLoadedEvent, OnAdFailedToLoadEvent, OnAdOpeningEvent, OnAdClosedEvent;
  };

  static inline Ref<BannerAdController> instants;
  static Ref<BannerAdController> GetInstant() { return instants; }

  const std::shared_ptr<Hooks> hooks = std::make_shared<Hooks>();
  Ref<RectTransform> rectTransform;

  void RequestBannerAd();
  /// Leaves the panel where it is.
  static void DestroyBannerAd();

  void Awake() override { instants = this; }
  void Start() override;

 private:
  AdHandlers Handlers();
};

}  // namespace wyldra
