#pragma once

#include <atomic>
#include <mutex>

#include "desktop/services/ads/ServiceThread.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/System.h"
#include "platform/services/AdService.h"

namespace wyldra::desktop {

class AdvertScreen;

/// Stands in for an advertising network with the game's own house adverts, one after another. It reaches no
/// network, so it has no use for ad units, keywords or test devices, and its adverts pay nothing.
///
/// Whatever a frame has for the handlers is told to them once that frame is over.
class HouseAdService : public AdService, public System {
 public:
  /// For tests: while one is set, every advert fails in that way.
  std::atomic<bool> failLoads = false;
  bool failShows = false;

  /// Waiting after each frame takes the thread's timing out of the game, so that a run can be replayed.
  void WaitForHandlers() { thread.WaitUntilIdle(); }
  /// Going to the background closes a full-screen advert.
  void SetAppState(AppState state);

  void SetPauseOnBackground(bool) override {}
  void Configure(AdConfiguration) override {}
  void Initialize(std::function<void()> done) override { thread.Post(std::move(done)); }
  std::shared_ptr<void> WatchAppState(std::function<void(AppState)> handler) override;
  std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string&, RewardedAdHandlers handlers) override;
  Vec2 AdaptiveBannerSize() const override;
  std::unique_ptr<BannerView> CreateTopBanner(const std::string&, Vec2 size, AdHandlers handlers) override;
  void RunOnMainThread(std::function<void()> action) override;

  void BeginFrame() override;
  void EndFrame() override { thread.Release(); }

 private:
  class Rewarded;
  class TopBanner;

  /// Tells the handlers how a load went, and returns whether it succeeded.
  bool Load(const AdHandlers& handlers);
  AdvertScreen& OpenScreen(int advert, const AdHandlers& handlers);

  int advertsShown = 0;
  Ref<AdvertScreen> screen;
  std::vector<std::weak_ptr<std::function<void(AppState)>>> appStateHandlers;
  std::mutex mainThreadMutex;
  std::vector<std::function<void()>> mainThreadActions;
  // Last, so that no handler outlives the rest.
  ServiceThread thread;
};

}  // namespace wyldra::desktop
