/*
 * Runs an advert that must be watched for kWatchSeconds. Game time is held while the screen is
 * enabled, so the countdown and the animation run on real time. Whether a callback from CountDown
 * is still waiting decides if the counting or the finished display shows.
 */
#include "desktop/services/ads/AdvertScreen.h"

#include <cmath>
#include <utility>

#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wyldra::desktop {

namespace {

constexpr float kHopPixels = 44;
constexpr float kHopRadiansPerSecond = 4;
constexpr float kRaysDegreesPerSecond = 14;

}  // namespace

void AdvertScreen::OnEnable() {
  Runtime::Current().time.held = true;
  ShowCountdown();
}

void AdvertScreen::OnDisable() { Runtime::Current().time.held = false; }

void AdvertScreen::CountDown(std::function<void()> whenWatched) {
  watched = std::move(whenWatched);
  ShowCountdown();
}

void AdvertScreen::Close() {
  Destroy(Object());
  onClosed.Raise();
}

void AdvertScreen::Update() {
  seconds += Runtime::Current().time.realDelta;
  // The exchange empties `watched` before the call, so the same callback does not run again in the
  // next frame.
  if (watched && seconds >= kWatchSeconds) std::exchange(watched, nullptr)();
  ShowCountdown();
  RectTransform::Of(star).anchoredPosition.y =
      kHopPixels * std::abs(std::sin(seconds * kHopRadiansPerSecond));
  rays->localRotation = Euler(0, 0, seconds * kRaysDegreesPerSecond);
}

void AdvertScreen::ShowCountdown() {
  counting->SetActive(watched != nullptr);
  finished->SetActive(watched == nullptr);
  // Rounding up shows 3 with 2.3 seconds left, and does not reach 0 before the time is up.
  secondsLeft->text = std::to_string(static_cast<int>(std::ceil(kWatchSeconds - seconds)));
  progress->value = seconds / kWatchSeconds;
}

}  // namespace wyldra::desktop
