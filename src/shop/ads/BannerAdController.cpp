/*
 * Loads a top banner once the service is ready and lowers the panel's top edge by the banner's
 * height and a margin. A failed load puts the edge back.
 */
#include "shop/ads/BannerAdController.h"

#include "core/Features.h"
#include "platform/Log.h"
#include "platform/data/Settings.h"
#include "platform/ui/RectTransform.h"

namespace wyldra {

namespace {
constexpr float kMarginBelowBanner = 50;
}

void BannerAdController::Start() {
  StartService([this] { RequestBannerAd(); });
}

void BannerAdController::RequestBannerAd() {
  Log::Info("Requesting Banner ad.");
  // The old banner goes first, since the new one takes its place in the same Banner::view.
  DestroyBannerAd();
  AdService& service = AdService::Current();
  std::unique_ptr<BannerView>& bannerView = *Banner::view;
  bannerView =
      service.CreateTopBanner(Settings::Current().bannerAdUnit, service.AdaptiveBannerSize(), Handlers());
  bannerView->Load(CreateAdRequest());
  // Negative moves the top edge down: a banner 150 pixels high gives -200. This is done without
  // waiting for the load, which is why a failure has to undo it.
  rectTransform->SetOffsetMax({0, -(bannerView->HeightInPixels() + kMarginBelowBanner)});
}

void BannerAdController::DestroyBannerAd() { Banner::Remove(); }

AdHandlers BannerAdController::Handlers() {
  const auto report = ReporterFor(hooks);
  // Built here so that the failure handler, on the service's thread, only queues the change to the
  // panel.
  const auto restorePanel = OnMainThread([this] { rectTransform->SetOffsetMax({0, 0}); });
  AdHandlers on;
  on.loaded = [report] { report("Banner ad loaded.", &Hooks::OnAdLoadedEvent); };
  on.failedToLoad = [report, restorePanel](const std::string& error) {
    report("Banner ad failed to load with error: " + error, &Hooks::OnAdFailedToLoadEvent);
    restorePanel();
  };
  on.opening = [report] { report("Banner ad opening.", &Hooks::OnAdOpeningEvent); };
  on.closed = [report] { report("Banner ad closed.", &Hooks::OnAdClosedEvent); };
  on.paid = std::bind_front(LogPaidEvent, "Banner");
  return on;
}

}  // namespace wyldra
