#include "scenes/kit/StillUnderFinger.h"

#include <optional>

#include "core/helpers/Motion.h"
#include "platform/input/Input.h"
#include "platform/scene/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/system/Placement.h"

namespace wyldra::kit {

namespace {

using Tween::Channel;

class StillUnderFinger : public Component {
 public:
  explicit StillUnderFinger(Channel movedBy, Vec2 shownAt = Motion::kOnScreen)
      : channel(movedBy), shown(shownAt, 0) {}

  void Update() override {
    GameObject& piece = Object();
    const std::optional<Touch>& touch = Input::FirstTouch();
    if (touch && touch->phase == TouchPhase::Began) {
      const Placement placed = Placement::Of(piece);
      isHeld = !placed.IsCollapsed() && placed.Contains(touch->position);
    }
    if (!touch || touch->phase == TouchPhase::Ended) isHeld = false;

    const Vec3 now = Where();
    const std::optional<Vec3> heading = Tween::Heading(piece, channel);
    if (isHeld && heading && IsComingIn(now, *heading)) {
      stopped = {.at = now, .headingFor = *heading};
      Tween::Stop(piece, channel);
    }
    if (isHeld || !stopped) return;
    // Unless what the finger tapped has moved the piece meanwhile, or sent it elsewhere, it comes on in.
    if (now == stopped->at && !heading) GoOn(stopped->headingFor);
    stopped.reset();
  }

 private:
  struct Stop {
    Vec3 at, headingFor;
  };

  Vec3 Where() {
    if (channel == Channel::Scale) return Object().localScale;
    return Vec3(RectTransform::Of(Object()).anchoredPosition, 0);
  }

  bool IsComingIn(Vec3 now, Vec3 heading) const {
    if (channel == Channel::Scale) return heading.x > now.x;
    // Only on its way to where it shows: the way out, even to a place still on screen, goes on under a finger.
    return heading != now && heading == shown;
  }

  void GoOn(Vec3 to) {
    if (channel == Channel::Scale)
      return Tween::Scale(Object(), to.x, Motion::kOpenSeconds * (to.x - Object().localScale.x));
    Tween::Move(Object(), Vec2(to), Motion::kSlideSeconds, Ease::OutExpo);
  }

  Channel channel;
  Vec3 shown;
  bool isHeld = false;
  std::optional<Stop> stopped;
};

}  // namespace

void HoldStillUnderFinger(GameObject& popup) { popup.Add<StillUnderFinger>(Channel::Scale); }

void HoldStillUnderFingerWhileSliding(GameObject& panel, Vec2 shown) {
  panel.Add<StillUnderFinger>(Channel::Move, shown);
}

}  // namespace wyldra::kit
