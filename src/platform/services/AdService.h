#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace wyldra {

struct AdConfiguration {
  /// Unspecified when empty.
  std::optional<bool> childDirected;
  std::vector<std::string> testDeviceIds;
};

struct AdRequest {
  std::string keyword;
};

/// What an advert tells whoever made it, on the service's thread. All must be set.
struct AdHandlers {
  std::function<void()> loaded, opening, closed;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void(const std::string& currency, std::int64_t value)> paid;
};

struct RewardedAdHandlers : AdHandlers {
  std::function<void(const std::string& error)> failedToShow;
  std::function<void(double amount)> rewardEarned;
  std::function<void()> impression;
};

/// A full-screen advert that can be shown once. It stays on screen even if this handle is dropped.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  /// May be called from any thread.
  virtual void Load(const AdRequest& request) = 0;
  /// Shows nothing unless it has loaded.
  virtual void Show() = 0;
};

/// A strip across the top of the screen. It belongs to no scene, and goes when this handle does.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void Load(const AdRequest& request) = 0;
  virtual float HeightInPixels() const = 0;
};

/// The advertising service. It calls every handler on a thread of its own, and outlives those calls. Use it
/// on the main thread unless an operation says otherwise.
class AdService {
 public:
  enum class AppState { Foreground, Background };

  static AdService& Current();

  virtual ~AdService() = default;

  /// Whether the application is sent to the background behind a full-screen advert, on phones that can.
  virtual void SetPauseOnBackground(bool pause) = 0;
  virtual void Configure(AdConfiguration configuration) = 0;
  virtual void Initialize(std::function<void()> done) = 0;
  /// The handler is called for as long as the returned subscription is kept.
  [[nodiscard]] virtual std::shared_ptr<void> WatchAppState(std::function<void(AppState)> handler) = 0;

  /// May be called from any thread.
  virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnit,
                                                       RewardedAdHandlers handlers) = 0;
  /// In pixels, for the whole width of the screen as it is held.
  virtual Vec2 AdaptiveBannerSize() const = 0;
  virtual std::unique_ptr<BannerView> CreateTopBanner(const std::string& adUnit, Vec2 size,
                                                      AdHandlers handlers) = 0;

  /// Queues an action for the next frame. May be called from any thread.
  virtual void RunOnMainThread(std::function<void()> action) = 0;
};

}  // namespace wyldra
