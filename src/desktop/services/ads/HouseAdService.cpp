/*
 * Plays an advertising network's part: a load succeeds at once unless failLoads is set, and
 * screens and banners are built from the house adverts. Rewarded and TopBanner share the service's
 * advert counter, its open screen and its thread. Ad handlers are not called directly but posted,
 * and run once the thread is released at the end of a frame or on a change of app state. Work for
 * the main thread goes the other way, through a locked queue that BeginFrame empties.
 */
#include "desktop/services/ads/HouseAdService.h"

#include <utility>

#include "desktop/services/ads/AdvertScreen.h"
#include "desktop/services/ads/HouseAdverts.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/SafeArea.h"

namespace wyldra::desktop {

namespace {

constexpr float kBannerHeight = 160;
constexpr double kRewardAmount = 1;
constexpr char kCurrency[] = "USD";

}  // namespace

class HouseAdService::Rewarded : public RewardedAd {
 public:
  Rewarded(HouseAdService& service, RewardedAdHandlers handlers)
      : service(service), on(std::move(handlers)) {}

  void Load(const AdRequest&) override { loaded = service.Load(on); }

  void Show() override {
    ServiceThread& thread = service.thread;
    if (const char* error = Obstacle()) return thread.Post(std::bind_front(on.failedToShow, error));
    // One load is good for one showing: the next Show is refused until Load succeeds again.
    loaded = false;
    AdvertScreen& screen = service.OpenScreen(service.advertsShown++, on);
    // The callback holds a copy of the handler and a reference to the service's thread, so it
    // needs nothing of this Rewarded when the countdown ends.
    screen.CountDown(
        [&thread, earned = on.rewardEarned] { thread.Post(std::bind_front(earned, kRewardAmount)); });
    thread.Post(on.impression);
    thread.Post(std::bind_front(on.paid, kCurrency, 0));
  }

 private:
  const char* Obstacle() const {
    if (!loaded) return "The advert is not loaded.";
    if (service.screen) return "Another advert is showing.";
    return service.failShows ? "The advert could not be shown." : nullptr;
  }

  HouseAdService& service;
  const RewardedAdHandlers on;
  std::atomic<bool> loaded = false;
};

class HouseAdService::TopBanner : public BannerView {
 public:
  TopBanner(HouseAdService& service, float height, AdHandlers handlers)
      : service(service), height(height), on(std::move(handlers)) {}

  ~TopBanner() override {
    if (overlay) SafeArea::SetCoveredHeight(0);
    Destroy(overlay);
  }

  void Load(const AdRequest&) override {
    // With a banner already up, a second Load does nothing and tells no handler. After a failed
    // load, failedToLoad is already posted and no height is covered.
    if (overlay || !service.Load(on)) return;
    const int advert = service.advertsShown++;
    overlay = BuildBanner(HouseAdvertAt(advert), height);
    // A tap opens the advert that the strip shows, by the same number, so the counter does not
    // move.
    overlay->GetInChildren<Button>()->onClick.Add(
        [&service = service, advert, on = on] { service.OpenScreen(advert, on); });
    SafeArea::SetCoveredHeight(height);
    service.thread.Post(std::bind_front(on.paid, kCurrency, 0));
  }

  float HeightInPixels() const override { return height; }

 private:
  HouseAdService& service;
  const float height;
  const AdHandlers on;
  Ref<GameObject> overlay;
};

bool HouseAdService::Load(const AdHandlers& handlers) {
  const bool fails = failLoads;
  thread.Post(fails ? std::bind_front(handlers.failedToLoad, "No advert is available.") : handlers.loaded);
  return !fails;
}

AdvertScreen& HouseAdService::OpenScreen(int advert, const AdHandlers& handlers) {
  screen = BuildAdvertScreen(HouseAdvertAt(advert));
  screen->onClosed.Add([this, closed = handlers.closed] {
    screen = nullptr;
    thread.Post(closed);
  });
  thread.Post(handlers.opening);
  return screen;
}

void HouseAdService::SetAppState(AppState state) {
  if (screen && state == AppState::Background) screen->Close();
  for (const auto& subscription : appStateHandlers) {
    // The job gets its own copy of the handler, so it can still run if the subscription is dropped
    // after this.
    if (const auto handler = subscription.lock()) thread.Post(std::bind_front(*handler, state));
  }
  // No frame runs in the background.
  thread.Release();
}

std::shared_ptr<void> HouseAdService::WatchAppState(std::function<void(AppState)> handler) {
  // The caller holds the only lasting owner of a handler, so dropping the returned pointer ends
  // the subscription. Its empty entry stays in the list until the next call here.
  std::erase_if(appStateHandlers, [](const auto& subscription) { return subscription.expired(); });
  const auto subscription = std::make_shared<std::function<void(AppState)>>(std::move(handler));
  appStateHandlers.push_back(subscription);
  return subscription;
}

std::shared_ptr<RewardedAd> HouseAdService::CreateRewardedAd(const std::string&,
                                                             RewardedAdHandlers handlers) {
  return std::make_shared<Rewarded>(*this, std::move(handlers));
}

Vec2 HouseAdService::AdaptiveBannerSize() const { return {Screen::kWidth, kBannerHeight}; }

std::unique_ptr<BannerView> HouseAdService::CreateTopBanner(const std::string&, Vec2 size,
                                                            AdHandlers handlers) {
  return std::make_unique<TopBanner>(*this, size.y, std::move(handlers));
}

void HouseAdService::RunOnMainThread(std::function<void()> action) {
  const std::lock_guard lock(mainThreadMutex);
  mainThreadActions.push_back(std::move(action));
}

void HouseAdService::BeginFrame() {
  std::unique_lock lock(mainThreadMutex);
  // The queue is taken under the lock but run without it, so an action may itself call
  // RunOnMainThread. What it adds waits for the next frame.
  const auto actions = std::exchange(mainThreadActions, {});
  lock.unlock();
  for (const auto& action : actions) RunGuarded(action.target_type(), action);
}

}  // namespace wyldra::desktop
