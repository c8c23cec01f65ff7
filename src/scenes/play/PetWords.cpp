#include "scenes/play/PetWords.h"

#include <algorithm>

#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "platform/scene/Tween.h"
#include "platform/ui/GroupOpacity.h"
#include "play/pet/FloatingController.h"
#include "play/pet/FloatingText.h"
#include "play/pet/TextConversation.h"
#include "scenes/common/Sound.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr Vec2 kBubbleSize{520, 150};
constexpr float kBubbleWidth = 2.2f;  // World units, before the pet's own scale.
constexpr float kTail = 44;

constexpr Vec2 kGainSize{360, 110};
constexpr Vec2 kCheerSize{900, 200};
constexpr float kUnitsPerPixel = 0.0032f;  // At five units from the camera.
constexpr float kReferenceDistance = 5;

/// Keeps a bubble's tail just above its pet, whose height the bubble itself does not know.
class AboveThePet : public Component {
  void LateUpdate() override {
    const GameObject& pet = *Object().Parent()->Parent();
    Object().SetPosition(pet.TransformPoint(pet.Get<CapsuleCollider>()->height * kUp));
    Object().SetRotation(Camera::Main()->Object().Rotation());
  }
};

/// Pops up in front of the pet, rises and fades, the same size on screen however far off the pet is.
class Floats : public Component {
  static constexpr float kStartHeight = 1.3f;
  static constexpr float kRisePixelsPerSecond = 420;
  static constexpr float kPopSeconds = 0.35f;
  static constexpr float kFadeFromSeconds = 1.1f, kFadeSeconds = 0.5f;

  void LateUpdate() override {
    age += Time::DeltaTime();
    const GameObject& camera = Camera::Main()->Object();
    const Vec3 start = Object().Parent()->Position() + kStartHeight * kUp;
    const float pixel = kUnitsPerPixel * Distance(start, camera.Position()) / kReferenceDistance;
    Object().SetPosition(start + camera.Up() * (age * kRisePixelsPerSecond * pixel));
    Object().SetRotation(camera.Rotation());
    Object().localScale = Vec3(pixel * Eased(Ease::OutExpo, std::min(age / kPopSeconds, 1.f)));
    Object().Get<GroupOpacity>()->opacity = std::clamp(1 - (age - kFadeFromSeconds) / kFadeSeconds, 0.f, 1.f);
  }

  float age = 0;
};

GameObject& FloatingCanvas(GameObject& object, Vec2 size) {
  GameObject& canvas = MakeWorldCanvas(object.AddChild("Canvas"), size, size.x * kUnitsPerPixel);
  canvas.Get<Canvas>()->sortOrder = 1;
  canvas.Add<GroupOpacity>();
  canvas.Add<Floats>();
  return canvas;
}

Template Gain(const char* icon, std::uint32_t rgb, Ref<Text> FloatingController::*label) {
  return {"Gain", [=](GameObject& object) {
            GameObject& canvas = FloatingCanvas(object, kGainSize);
            Icon(canvas, icon, At(Alignment::Left, Vec2(96), {30, 0}));
            object.Add<FloatingController>().*label =
                Label(canvas, Fill(136, 0, 0, 0), TextStyle{78, Color::Hex(rgb), 8}.Left());
          }};
}

Template Cheer(const char* key) {
  return {"Cheer", [key](GameObject& object) {
            Caption(FloatingCanvas(object, kCheerSize), key, Fill(), {130, kYellow, 10});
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
