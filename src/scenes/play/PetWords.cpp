#include "scenes/play/PetWords.h"

#include <algorithm>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "platform/scene/Tween.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/RectTransform.h"
#include "play/PlayNames.h"
#include "play/pet/FloatingController.h"
#include "play/pet/FloatingText.h"
#include "play/pet/TextConversation.h"
#include "scenes/common/Sound.h"
#include "scenes/kit/Kit.h"
#include "scenes/play/PlayScene.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr Vec2 kBubbleSize{520, 150};
constexpr float kBubbleWidth = 2.2f;  // World units, before the pet's own scale.
constexpr float kTail = 44;

constexpr Vec2 kGainSize{280, 76};
constexpr Vec2 kCheerSize{900, 200};
constexpr float kUnitsPerPixel = 0.0032f;  // At five units from the camera.

/// Keeps a bubble's tail just above its pet, whose height the bubble itself does not know.
class AboveThePet : public Component {
  void LateUpdate() override {
    const GameObject& pet = *Object().Parent()->Parent();
    Object().SetPosition(pet.TransformPoint(pet.Get<CapsuleCollider>()->height * kUp));
    Object().SetRotation(Camera::Main()->Object().Rotation());
  }
};

/// What every floating text does over its two seconds: it faces the camera, pops up and fades.
class Floating : public Component {
 protected:
  static constexpr float kPopSeconds = 0.35f;

  struct Place {
    Vec3 middle;
    /// Of the world for each pixel of the canvas.
    float unitsPerPixel;
  };

  /// Once it has been on show that long.
  virtual Place PlaceFor(const Camera& camera, float seconds) = 0;

 private:
  static constexpr float kFadeFromSeconds = 1.1f, kFadeSeconds = 0.5f;

  void LateUpdate() override {
    age += Time::DeltaTime();
    const Camera& camera = *Camera::Main();
    const Place place = PlaceFor(camera, age);
    Object().SetPosition(place.middle);
    Object().SetRotation(camera.Object().Rotation());
    Object().localScale = Vec3(place.unitsPerPixel * Eased(Ease::OutExpo, std::min(age / kPopSeconds, 1.f)));
    Object().Get<GroupOpacity>()->opacity = std::clamp(1 - (age - kFadeFromSeconds) / kFadeSeconds, 0.f, 1.f);
  }

  float age = 0;
};

/// The highest that the top of a floating text may stand on screen: below the counters along the top.
constexpr float kHighestTop = Screen::kSize.y - kCounterInset - kCounterSize.y - kGap;

/// A cheer pops up in front of the pet and rises, the same size on screen however far off the pet is. It
/// stops below the counters along the top, whole, and keeps clear of the screen's sides.
class Rises : public Floating {
  static constexpr float kStartHeight = 1.3f;
  static constexpr float kRisePixelsPerSecond = 420;

  Place PlaceFor(const Camera& camera, float seconds) override {
    const Vec3 start = camera.WorldToScreen(Object().Parent()->Position() + kStartHeight * kUp);
    const Vec2 half = kCheerSize / 2.f;
    const float edge = kMargin + half.x;
    const Vec3 middle{std::clamp(start.x, edge, Screen::kSize.x - edge),
                      std::min(start.y + seconds * kRisePixelsPerSecond, kHighestTop - half.y), start.z};
    const Vec3 place = camera.ScreenToWorld(middle);
    return {place, Distance(place, camera.ScreenToWorld(middle + Vec3(1, 0, 0)))};
  }
};

/// A gain takes a row beside the pet's head and follows the pet there. The rows run down from the height of
/// the head's top, so that they stay clear of the pet's bubble above it, and each side takes them in turn
/// while both have room: a side has none where a row would leave the screen or cover a side button, which
/// would push the side's rows down. None stands as high as the counters along the top.
class TakesARow : public Floating {
  static constexpr float kRowPitch = kGainSize.y + 8;
  static constexpr float kBelowHeadTop = 24, kBesideHead = 12;
  /// A row pops up this far below its place and rises into it. Popping up from its middle, it cannot reach
  /// the next row while it is at most half a row.
  static constexpr float kRisePixels = 38;

  struct Head {
    Vec3 top;  // On screen, with its depth.
    float halfWidth;
  };

  Head Measure(const Camera& camera) {
    if (const Ref<GameObject> pet = FindByTag(PlayTag::kPet)) {
      const CapsuleCollider& body = *pet->Get<CapsuleCollider>();
      const Vec3 top = pet->TransformPoint(body.height * kUp);
      const float radius = body.radius * Distance(pet->Position(), pet->TransformPoint(kRight));
      const Vec3 onScreen = camera.WorldToScreen(top);
      const Vec3 side = camera.WorldToScreen(top + radius * camera.Object().Right());
      lastHead = {onScreen, std::abs(side.x - onScreen.x)};
    }
    return lastHead;
  }

  /// Where the row's middle goes across the screen on this side, and whether it fits there whole.
  static std::pair<float, bool> Across(const Head& head, float side) {
    const float middle = head.top.x + side * (head.halfWidth + kBesideHead + kGainSize.x / 2);
    const float edge = kit::kMargin + kGainSize.x / 2;
    const float kept = std::clamp(middle, edge, Screen::kSize.x - edge);
    return {kept, kept == middle};
  }

  static float HighestTop(const Head& head) { return std::min(head.top.y - kBelowHeadTop, kHighestTop); }

  /// The highest that the rows on that side may begin.
  float TopOn(const Head& head, float onSide) const {
    float top = HighestTop(head);
    const float left = Across(head, onSide).first - kGainSize.x / 2;
    // From the top down, so that each push can only meet the buttons below.
    for (const Rect& button : sideButtons) {
      const Rect firstRow{{left, top - kGainSize.y}, {left + kGainSize.x, top}};
      if (!firstRow.Intersection(button).IsEmpty()) top = button.min.y - kBelowHeadTop;
    }
    return top;
  }

  void Start() override {
    for (const Ref<GameObject>& column : FindAllByTag(kSideColumnTag)) {
      for (GameObject* button : column->Children()) {
        if (button->IsActive()) sideButtons.push_back(RectTransform::Of(*button).ScreenRect());
      }
    }
    std::ranges::sort(sideButtons, std::greater{}, [](const Rect& button) { return button.max.y; });
    const Camera& camera = *Camera::Main();
    lastHead = {camera.WorldToScreen(Object().Parent()->Position()), 0};
    const Head head = Measure(camera);
    std::vector<const TakesARow*> others;
    for (const Ref<TakesARow>& other : FindAllByType<TakesARow>()) {
      if (other.Get() != this) others.push_back(other.Get());
    }
    const auto rowsOn = [&](float onSide) { return std::ranges::count(others, onSide, &TakesARow::side); };
    const auto fits = [&](float onSide) {
      return Across(head, onSide).second && TopOn(head, onSide) == HighestTop(head);
    };
    const bool fitsRight = fits(1), fitsLeft = fits(-1);
    side = fitsRight == fitsLeft ? (rowsOn(-1) < rowsOn(1) ? -1.f : 1.f) : (fitsRight ? 1.f : -1.f);
    while (std::ranges::any_of(
        others, [&](const TakesARow* other) { return other->side == side && other->row == row; })) {
      ++row;
    }
  }

  Place PlaceFor(const Camera& camera, float seconds) override {
    const Head head = Measure(camera);
    const float top = TopOn(head, side);
    const float rising = kRisePixels * (1 - Eased(Ease::OutExpo, std::min(seconds / kPopSeconds, 1.f)));
    const Vec3 middle{Across(head, side).first, top - row * kRowPitch - kGainSize.y / 2 - rising, head.top.z};
    const Vec3 place = camera.ScreenToWorld(middle);
    return {place, Distance(place, camera.ScreenToWorld(middle + Vec3(1, 0, 0)))};
  }

  std::vector<Rect> sideButtons;
  Head lastHead{};
  float side = 1;  // Right of the pet, or left.
  int row = 0;
};

template <class Placing>
GameObject& FloatingCanvas(GameObject& object, Vec2 size) {
  GameObject& canvas = MakeWorldCanvas(object.AddChild("Canvas"), size, size.x * kUnitsPerPixel);
  canvas.Get<Canvas>()->sortOrder = 1;
  canvas.Add<GroupOpacity>();
  canvas.Add<Placing>();
  return canvas;
}

Template Gain(const char* icon, std::uint32_t rgb, Ref<Text> FloatingController::*label) {
  return {"Gain", [=](GameObject& object) {
            GameObject& canvas = FloatingCanvas<TakesARow>(object, kGainSize);
            Icon(canvas, icon, At(Alignment::Left, Vec2(72), {8, 0}));
            object.Add<FloatingController>().*label =
                Label(canvas, Fill(92, 0, 0, 0), TextStyle{62, Color::Hex(rgb), 7}.Left());
          }};
}

Template Cheer(const char* key) {
  return {"Cheer", [key](GameObject& object) {
            Caption(FloatingCanvas<Rises>(object, kCheerSize), key, Fill(), {130, kYellow, 10});
            AddSound(object, art::Sfx::Reward).playOnStart = true;
          }};
}

}  // namespace

Template SpeechBubble() {
  return {"SpeechBubble", [](GameObject& bubble) {
            bubble.Add<TextConversation>();
            GameObject& canvas = MakeWorldCanvas(bubble.AddChild("Canvas"), kBubbleSize, kBubbleWidth);
            canvas.Add<AboveThePet>();
            GameObject& card =
                Group(canvas, "Card", At(Alignment::Center, kBubbleSize, {0, kBubbleSize.y / 2 + kTail / 2}));
            for (const auto& [inset, color] : {std::pair{0.f, kInk}, std::pair{5.f, kWhite}}) {
              GameObject& tail = Group(
                  card, "Tail", At(Alignment::Center, Vec2(kTail - 2 * inset), {0, 4 - kBubbleSize.y / 2}));
              Paint(tail, nullptr, color).Object().localRotation = Euler(0, 0, 45);
              Tile(card, Fill(inset), color).borderScale = 1.5f - inset * 0.03f;
            }
            Label(card, Fill(22, 10, 22, 10), kBody.Sized(46));
          }};
}

void AddFloatingTexts(GameObject& pet) {
  pet.Add<FloatingText>().floatingText = {
      Gain("power", 0xffb060, &FloatingController::power),
      Gain("speed", 0x8fdcff, &FloatingController::speed),
      Gain("height", 0xb6f58a, &FloatingController::hieght),
      Gain("weight", 0xe2d4ff, &FloatingController::wiegh),
      Gain("heart", 0xff9fb0, &FloatingController::health),
      Gain("experience", 0xffe066, &FloatingController::exp),
      Cheer("LEVEL UP!"),
      Cheer("GOAL!"),
  };
}

}  // namespace wyldra::scenes
