#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace wyldra {
class Slider;
class Text;
}  // namespace wyldra

namespace wyldra::desktop {

/// A full-screen advert. Game time stands still behind it, so that no wild pet leaves and no toy runs out
/// while the player cannot see it.
class AdvertScreen : public Component {
 public:
  static constexpr float kWatchSeconds = 5;

  /// Shown while it counts down, and once there is nothing more to wait for.
  Ref<GameObject> counting, finished;
  Ref<Text> secondsLeft;
  Ref<Slider> progress;
  /// These move by the advert's own clock.
  Ref<GameObject> star, rays;
  Event<> onClosed;

  /// `whenWatched` is called at the end of the countdown, unless the advert is closed before.
  void CountDown(std::function<void()> whenWatched);
  void Close();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowCountdown();

  float seconds = 0;
  std::function<void()> watched;
};

}  // namespace wyldra::desktop
