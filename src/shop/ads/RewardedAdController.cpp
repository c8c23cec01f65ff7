/*
 * Keeps a rewarded advert loaded, shows it on request and claims its reward. The controller stays
 * on the main thread, while its Loader holds what the service's callbacks need and swaps adverts
 * under a lock. Closing an advert loads the next, and an earned reward leads back to BonusForAds,
 * which claims for the kind last shown.
 */
#include "shop/ads/RewardedAdController.h"

#include <mutex>

#include "core/analytics/AnalyticsReporter.h"
#include "core/requests/ChecksInternet.h"
#include "platform/Log.h"
#include "platform/data/Settings.h"
#include "platform/input/Input.h"
#include "platform/text/Culture.h"
#include "shop/ads/AdRewardDispatcher.h"

namespace wyldra {

/// The part of the controller that both threads use.
class RewardedAdController::Loader : public std::enable_shared_from_this<Loader> {
 public:
  explicit Loader(RewardedAdController& owner) : controller(owner), hooks(owner.hooks) {}

  void RequestAndLoadRewardedAd() {
    Log::Info("Requesting Rewarded ad.");
    const std::shared_ptr<RewardedAd> next = service.CreateRewardedAd(adUnit, Handlers());
    next->Load(request);
    // The lock covers only the swap, so creating and loading an advert never holds up CurrentAd on
    // the other thread.
    const std::lock_guard lock(mutex);
    rewardedAd = next;
  }

  // Hands out a shared pointer, so an advert being shown stays alive even if a new load replaces
  // it meanwhile.
  std::shared_ptr<RewardedAd> CurrentAd() {
    const std::lock_guard lock(mutex);
    return rewardedAd;
  }

 private:
  RewardedAdHandlers Handlers() {
    const auto report = ReporterFor(hooks);
    RewardedAdHandlers on;
    on.loaded = [report] { report("Reward ad loaded.", &Hooks::OnAdLoadedEvent); };
    on.failedToLoad = [report](const std::string&) {
      report("Reward ad failed to load.", &Hooks::OnAdFailedToLoadEvent);
    };
    on.opening = [report] { report("Reward ad opening.", &Hooks::OnAdOpeningEvent); };
    on.failedToShow = [report](const std::string& error) {
      report("Reward ad failed to show with error: " + error, &Hooks::OnAdFailedToShowEvent);
    };
    // Weak, because the loader owns the advert that is given this handler; a strong pointer could
    // keep both alive for good. It also needs the loader to be held by a shared_ptr already, as
    // make_shared in Start sees to.
    on.closed = [weak = weak_from_this()] {
      Log::Info("Reward ad closed.");
      if (const auto self = weak.lock()) {
        self->RequestAndLoadRewardedAd();
        self->hooks->OnAdClosedEvent.Raise();
      }
    };
    // Captures copies instead of the loader, so it still works if the loader is gone. The amount
    // is only logged; what is claimed depends on the controller's type.
    on.rewardEarned = [report, controller = controller, format = formatReal](double amount) {
      report("User earned Reward ad reward: " + format(amount), &Hooks::OnUserEarnedRewardEvent);
      InvokeOn(controller, &RewardedAdController::BonusForAds, 0);
    };
    on.impression = [] { Log::Info("Reward ad recorded an impression."); };
    on.paid = std::bind_front(LogPaidEvent, "Rewarded");
    return on;
  }

  // Fetched once, on the main thread, which alone may look them up.
  AdService& service = AdService::Current();
  const std::string adUnit = Settings::Current().rewardedAdUnit;
  const AdRequest request = CreateAdRequest();
  const std::function<std::string(double)> formatReal = Culture::RealFormatter();
  const Ref<RewardedAdController> controller;
  const std::shared_ptr<Hooks> hooks;

  std::mutex mutex;
  std::shared_ptr<RewardedAd> rewardedAd;
};

void RewardedAdController::Awake() {
  instants = this;
  AutomaticAd::current = this;
}

void RewardedAdController::Start() {
  loader = std::make_shared<Loader>(*this);
  StartService([this] { loader->RequestAndLoadRewardedAd(); });
  // Loading at once, besides the load when the service is ready, means that CurrentAd has an
  // advert to return from the moment Start ends.
  loader->RequestAndLoadRewardedAd();
}

void RewardedAdController::ShowRewardedAd(AdsBonusType kind) {
  // An advert that pays is watched only when its reward can be claimed; one shown by the game pays nothing.
  if (kind != AdsBonusType::AutoShow && !Input::IsInternetReachable()) {
    Log::Info("Rewarded ad held back: the device is offline.");
    if (ChecksInternet::instance) ChecksInternet::instance->CheckInternetConnection();
    return;
  }
  AnalyticsReporter::GetInstant().AnalyticsWatchAds();
  // Set before Show, because the reward handler carries no kind of its own: Bonus20Ring stored
  // here is what later makes the dispatcher claim "ViewAdsToGetRing".
  type = kind;
  // The loader is made in Start, so a call that comes before then ends here.
  if (!loader) return Log::Info("Rewarded ad is not ready yet.");
  loader->CurrentAd()->Show();
}

void RewardedAdController::BonusForAds() { AdRewardDispatcher::GetInstant().BonusForAds(type); }

}  // namespace wyldra
