#include "scenes/kit/Popup.h"

#include <algorithm>

#include "core/popups/PopupTurns.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "scenes/kit/Sheet.h"
#include "scenes/kit/Skin.h"
#include "scenes/kit/StillUnderFinger.h"

namespace wyldra::kit {

namespace {

constexpr float kWidth = 920;
constexpr Padding kBodyPadding{.left = 50, .right = 50, .top = 100, .bottom = 54};
constexpr float kDimming = 0.62f;
constexpr float kShieldMargin = 40;

/// Makes the object its parent's last child, where it is.
void ComeToFront(GameObject& object) {
  const Vec3 position = object.localPosition, scale = object.localScale;
  const Quat rotation = object.localRotation;
  object.SetParent(*object.Parent());
  object.localPosition = position;
  object.localScale = scale;
  object.localRotation = rotation;
}

/// Fits the frame to its body, and keeps the dimming and the blocking in step with the frame.
class PopupKeeper : public Widget {
 public:
  Ref<GameObject> frame, shield;
  Ref<Layout> body;
  Ref<Image> backdrop;

  /// A popup that opens comes in front of the others of its layer, so that one of them that is still
  /// shrinking away neither covers it nor blocks it.
  void Update() override {
    const bool isOpen = IsOpen();
    if (isOpen && !wasOpen) ComeToFront(Object());
    wasOpen = isOpen;
  }

  void Arrange() override {
    const float shown = frame->IsActive() ? std::clamp(frame->localScale.x, 0.f, 1.f) : 0;
    const bool isOpen = IsOpen();
    backdrop->color = kInk.WithAlpha(kDimming * shown);
    backdrop->blocksTouches = isOpen;
    backdrop->SetEnabled(isOpen || shown > 0);
    shield->SetActive(frame->IsActive() && !isOpen);
    if (shown > 0) {
      body->Arrange();
      RectTransform::Of(frame).size.y = RectTransform::Of(body->Object()).size.y;
    }
    if (shield->IsActive()) Cover();
  }

 private:
  bool IsOpen() const { return frame->IsActive() && Tween::TargetScale(frame) > 0; }

  /// The shield lies over the frame and its margin, and grows and shrinks with it about the same point. It
  /// comes after the frame among the pieces of the popup's own layer, so it kills the popup's buttons while
  /// it shrinks away, and lies beneath any popup that comes after it.
  void Cover() {
    const RectTransform& card = RectTransform::Of(frame);
    RectTransform& cover = RectTransform::Of(shield);
    // The frame's anchors meet, so its size is its own.
    const Vec2 resolved = card.size;
    cover.anchorMin = card.anchorMin;
    cover.anchorMax = card.anchorMax;
    cover.anchoredPosition = card.anchoredPosition;
    cover.size = card.size + 2 * kShieldMargin;
    cover.pivot = (card.pivot * resolved + kShieldMargin) / (resolved + 2 * kShieldMargin);
    shield->localScale = frame->localScale;
    shield->localRotation = frame->localRotation;
  }

  bool wasOpen = false;
};

class PopWhenShown : public Component {
  void OnEnable() override {
    Tween::SetScale(Object(), 0.6f);
    Tween::Scale(Object(), 1, 0.4f, Ease::OutExpo);
  }
};

}  // namespace

Popup MakePopup(GameObject& canvas, std::string name, const std::string& titleKey, Layer layer, Tone tone) {
  GameObject& holder = Lifted(Group(canvas, name + "Layer"), layer);
  PopupKeeper& keeper = holder.Add<PopupKeeper>();
  keeper.backdrop = Paint(Group(holder, name + "Backdrop"), nullptr);

  GameObject& frame = Group(holder, std::move(name), At(Alignment::Center, {kWidth, 0}, {0, -30}));
  frame.localScale = Vec3(0);
  frame.Add<WatchedPopup>();
  HoldStillUnderFinger(frame);
  Paint(frame, skin::Card()).blocksTouches = true;
  keeper.frame = frame;

  GameObject& body = Column(frame, TopBand(0));
  keeper.body = body.Get<Layout>();
  keeper.body->padding = kBodyPadding;
  keeper.body->fitContent = true;

  Text& title = Ribbon(frame, titleKey, At(Alignment::Top, {680, 144}, {0, -66}), tone);
  keeper.shield = Group(holder, "Shield", At(Alignment::Center, Vec2(0)));
  Paint(keeper.shield, nullptr, kWhite.WithAlpha(0)).blocksTouches = true;
  return {frame, body, keeper.backdrop->Object(), title};
}

Button& Popup::CloseButton(std::string name) const {
  return IconButton(frame, std::move(name), "close", Tone::Red,
                    At(Alignment::TopRight, Vec2(kTouch), {-24, -40}));
}

Text& Popup::Message(const std::string& key, float height) const {
  return Caption(body, key, High(height), kBody.Sized(46));
}

Image& Popup::Prize(const std::string& icon, float height) const {
  GameObject& stage = Group(body, "Prize", High(height));
  Rays(stage, Square(height * 1.2f));
  return Portrait(stage, Square(height * 0.9f), icon);
}

Button& Popup::Action(std::string name, const std::string& key, Tone tone) const {
  return TextButton(ButtonRow(body), std::move(name), key, tone);
}

void Popup::OpenByShowing() const {
  frame.localScale = Vec3(1);
  frame.SetActive(false);
  frame.Add<PopWhenShown>();
}

}  // namespace wyldra::kit
