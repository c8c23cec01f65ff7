/*
 * Builds hints out of a text bubble and a moving hand. The pointing hints and ShowGesture start
 * from HiddenAbove, which gives them a canvas one step above their surroundings; Notice is a plain
 * hidden group in its parent's own order. They are returned inactive, for the caller to show.
 * AddHand places the hand around the centre of the object it is given, so that object is a point
 * of no size on the target's edge.
 */
#include "scenes/kit/Hint.h"

#include <algorithm>

#include "platform/graphics/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Skin.h"

namespace wyldra::kit {

namespace {

constexpr float kHand = 130;
constexpr Vec2 kPointerBubble{620, 140};

/// Shifts a pointer's bubble sideways so that it stays on screen, as far as it can while over its hand.
class KeepOnScreen : public Widget {
  void Arrange() override {
    constexpr float kHalf = kPointerBubble.x / 2 + kGap;
    // Measured at the parent, which this widget does not move, so the shift never feeds back into
    // itself.
    const float x = RectTransform::Of(*Object().Parent()).ScreenRect().Center().x;
    const float shift = std::clamp(x, kHalf, Screen::kWidth - kHalf) - x;
    // With the hand 100 from the screen's left, the bubble moves right by 210 + kGap. The second
    // limit holds when the target itself is far off screen: the bubble then leaves with its hand.
    RectTransform::Of(Object()).anchoredPosition.x = std::clamp(shift, -kHalf, kHalf);
  }
};

// The order of the nearest canvas at or above the object, or 0 if there is none.
int OrderAt(const GameObject* object) {
  if (!object) return 0;
  const Ref<Canvas> canvas = object->Get<Canvas>();
  return canvas ? canvas->sortOrder : OrderAt(object->Parent());
}

GameObject& HiddenAbove(GameObject& parent, std::string name, const Box& box) {
  GameObject& hint = Group(parent, std::move(name), box);
  // Read once, here, so a later change to the parent's canvas order does not carry over.
  hint.Add<Canvas>().sortOrder = OrderAt(&parent) + 1;
  hint.SetActive(false);
  return hint;
}

GameObject& Bubble(GameObject& parent, const std::string& key, const Box& box, float indent = 0) {
  GameObject& bubble = Tile(parent, box, kInk).Object();
  Tile(bubble, Fill(5), Mix(kCream, kYellow, 0.35f)).borderScale = 0.85f;
  Caption(bubble, key, Fill(24 + indent, 10, 24, 10));
  return bubble;
}

void AddHand(GameObject& hint, Side side) {
  const float outwards = side == Side::Above ? 1 : -1;
  // Rests 40 out from the edge and sways to 68. The picture is used as it is below a target and
  // turned half round above it.
  GameObject& hand = Icon(hint, "hand", At(Alignment::Center, Vec2(kHand), {0, outwards * 40})).Object();
  if (side == Side::Above) hand.localRotation = Euler(0, 0, 180);
  Sway(hand, {0, outwards * 28}, 0.8f);
}

}  // namespace

GameObject& PointAt(GameObject& target, std::string name, const std::string& key, Side side) {
  const float outwards = side == Side::Above ? 1 : -1;
  const Alignment edge = side == Side::Above ? Alignment::Top : Alignment::Bottom;
  GameObject& hint = HiddenAbove(target, std::move(name), At(edge, {0, 0}));
  // Centred 130 + 70 = 200 out, so the bubble covers 130 to 270 from the target's edge.
  const Box bubble = At(Alignment::Center, kPointerBubble, {0, outwards * (kHand + kPointerBubble.y / 2)});
  Bubble(hint, key, bubble).Add<KeepOnScreen>();
  AddHand(hint, side);
  return hint;
}

GameObject& PointAtLow(GameObject& target, std::string name, const std::string& key, Alignment bubbleSide,
                       float bubbleWidth) {
  constexpr float kHeight = 104;
  // Sets the bubble against the hand's side: for a width of 600 the centres are 365 apart, and the
  // bubble ends 65 from the middle, half a hand.
  const float across = (bubbleWidth + kHand) / 2 * (bubbleSide == Alignment::Left ? -1 : 1);
  GameObject& hint = HiddenAbove(target, std::move(name), At(Alignment::Top, {0, 0}));
  Bubble(hint, key, At(Alignment::Center, {bubbleWidth, kHeight}, {across, kHeight / 2 + 6}));
  AddHand(hint, Side::Above);
  return hint;
}

GameObject& PointAtBeside(GameObject& target, std::string name, const std::string& key) {
  GameObject& hint = HiddenAbove(target, std::move(name), Fill());
  // The negative inset moves it outwards by its full width, so its right side meets the target's
  // left.
  Bubble(hint, key, At(Alignment::Left, kPointerBubble, {-kPointerBubble.x, 0}));
  AddHand(Group(hint, "Hand", At(Alignment::Bottom, {0, 0})), Side::Below);
  return hint;
}

GameObject& ShowGesture(GameObject& parent, std::string name, const std::string& key, Gesture gesture,
                        const Box& box, float swipeX) {
  constexpr float kReach = 300, kLargeHand = 170;
  GameObject& hint = HiddenAbove(parent, std::move(name), box);
  Bubble(hint, key, Fill());
  const auto handAt = [&](float x, float drop) -> GameObject& {
    // Negative insets go below the bubble: the top of the hand starts kGap + `drop` beneath it.
    return Icon(hint, "hand", At(Alignment::Bottom, Vec2(kLargeHand), {x, -kLargeHand - kGap - drop}))
        .Object();
  };
  switch (gesture) {
    case Gesture::Tap:
      Sway(handAt(0, 40), {0, 40}, 0.5f);
      break;
    case Gesture::SwipeUp:
      // Starts 300 lower and ends where the downward swipe begins. The tap and the sideways swipe
      // ignore `swipeX`.
      Glide(handAt(swipeX, kReach), {0, kReach});
      break;
    case Gesture::SwipeDown:
      Glide(handAt(swipeX, 0), {0, -kReach});
      break;
    case Gesture::SwipeSideways:
      Sway(handAt(-kReach / 2, 40), {kReach, 0}, 1.6f);
      break;
  }
  return hint;
}

GameObject& Notice(GameObject& parent, std::string name, const std::string& icon, const std::string& key,
                   const Box& box) {
  constexpr float kIcon = 96;
  GameObject& notice = Group(parent, std::move(name), box);
  notice.SetActive(false);
  // The indent moves the text right to make room for the icon.
  Icon(Bubble(notice, key, Fill(), kIcon + kGap / 2), icon, At(Alignment::Left, Vec2(kIcon), {kGap, 0}));
  return notice;
}

}  // namespace wyldra::kit
