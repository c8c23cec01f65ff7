/*
 * Builds the template for a standing trap and animates it. Build puts the tap collider, an
 * ActiveTrapController and a PlacedTrapLook on one object, and hangs the shadow, model, sign and
 * sparkles under a "Figure" child, so that scaling the figure scales them together. BuildSign
 * gives the sign's text and icons to the controller. From then on the look asks that controller
 * each frame whether the trap has timed out or been claimed, and poses the figure to match.
 */
#include "scenes/traps/PlacedTrap.h"

#include <cmath>

#include "art/effects/Effects.h"
#include "art/items/Items.h"
#include "platform/graphics/BlobShadow.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Tween.h"
#include "scenes/common/Sound.h"
#include "scenes/kit/Kit.h"
#include "traps/placed/ActiveTrapController.h"
#include "traps/placed/CanvasLookAtCamera.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

/// The same as a trap from an earlier visit is given. The sizes below are in the trap's own units.
constexpr float kScale = 2;
constexpr float kModelSize = 0.92f;
constexpr float kSignHeight = 1.34f;
/// Takes in the sign, which asks to be tapped.
constexpr Vec3 kTapSize{0.85f, 1.5f, 0.6f};
/// In screen pixels, at whatever distance the trap stands.
constexpr Vec2 kSignSize{310, 96};

/// Lands with a bounce, rattles once it is ready, and shrinks away when it is claimed.
class PlacedTrapLook : public Component {
 public:
  Ref<ActiveTrapController> trap;
  Ref<GameObject> figure, model, sign, sparkles;
  std::function<void()> onHit;

  void Start() override {
    Instantiate(art::EffectTemplate(art::Effect::TrapDust), Object());

    const Camera& camera = Camera::Main();
    const Vec3 onScreen = camera.WorldToScreen(sign->Position());
    // Makes one canvas unit cover one screen pixel: the world distance between neighbouring pixels
    // at the sign's depth, divided by the root's scale. If a pixel spans 0.01 there, the sign gets
    // 0.005, which the root doubles back. Measured once, so a later change of distance is not
    // followed.
    sign->localScale = Vec3(Distance(camera.ScreenToWorld(onScreen + kRight), sign->Position()) / kScale);
  }

  /// Another trap has hit it.
  void OnTriggerEnter(Collider&) override {
    // Starts the bounce over, as if the trap had just landed.
    age = 0;
    Instantiate(art::EffectTemplate(art::Effect::Hit), model->Position() + kUp);
    trap->TrapActiveSource->PlayOneShot(art::Sound(art::Sfx::Hit));
    // Must hold a callable, since calling an empty std::function throws.
    onHit();
  }

  void LateUpdate() override {
    constexpr float kBounce = 0.3f, kBounceRate = 18, kBounceDecay = 6;
    constexpr float kRattleDegrees = 7, kRattleRate = 24, kRattleBoutRate = 3;
    age += Time::DeltaTime();
    // A cosine that dies away. Near age 0 it is 0.3, so the model is 0.7 as high and 1.15 as wide;
    // after half a second less than 0.015 is left.
    const float squash = kBounce * std::exp(-kBounceDecay * age) * std::cos(kBounceRate * age);
    model->localScale = kModelSize * Vec3(1 + squash / 2, 1 - squash, 1 + squash / 2);

    // Cutting off the negative half of the sine gives bouts of about one second with rests of the
    // same length between them.
    const float unrest = trap->hasTimed ? std::max(0.f, std::sin(kRattleBoutRate * age)) : 0;
    // The half turn is repeated here because the whole rotation is overwritten each frame.
    model->localRotation = Euler(0, 180, kRattleDegrees * unrest * std::sin(kRattleRate * age));
    sparkles->SetActive(trap->hasTimed);

    if (trap->IsClaimed()) {
      // Only the figure shrinks; the root and its collider keep their size.
      Tween::Scale(figure, 0, ActiveTrapController::kLingerSeconds, Ease::InBack);
    } else {
      Tween::SetScale(figure, 1);
    }
  }

 private:
  // Seconds since the trap appeared or was last hit.
  float age = 0;
};

GameObject& BuildSign(GameObject& figure, ActiveTrapController& trap) {
  GameObject& sign = MakeWorldCanvas(figure.AddChild("Sign"), kSignSize, 1);
  sign.localPosition = kUp * kSignHeight;
  sign.Add<CanvasLookAtCamera>();

  const Box icon = At(Alignment::Left, {68, 68}, {14, 0});
  Pill(sign, Fill(), kCream);
  Pill(sign, Fill(5), kInk);
  // Starts at 84, just past the icon, which ends at 14 + 68 = 82.
  trap.durationText = Label(sign, Fill(84, 0, 18, 0), kLight.Sized(54));
  trap.durationText->wrap = false;
  trap.NotifyIcon = Icon(sign, "clock", icon).Object();

  trap.NotifyText = Pulse(Pill(sign, Fill(), kCream).Object());
  Pill(trap.NotifyText, Fill(5), FaceOf(Tone::Green));
  Caption(trap.NotifyText, "Ready!", Fill(24, 0, 24, 0), kOutlined.Sized(56));
  // Takes the same box as the clock.
  trap.LoadingIcon = Spinner(sign, icon);
  return sign;
}

void Build(GameObject& object, const TrapKind& kind, const std::function<void()>& onHit) {
  object.tag = kind.placedTag;
  object.localScale = Vec3(kScale);
  BoxCollider& box = object.Add<BoxCollider>();
  box.isTrigger = true;
  box.size = kTapSize;
  // Raises the box by half its height, so that it stands on the object's origin.
  box.center = kUp * (kTapSize.y / 2);

  ActiveTrapController& trap = object.Add<ActiveTrapController>();
  trap.TrapActiveSource = AddSound(object);
  trap.trapActiveSound = art::Sound(art::Sfx::TrapActive);
  trap.tapEvent.Add(trap, &ActiveTrapController::TrapClaimed);

  PlacedTrapLook& look = object.Add<PlacedTrapLook>();
  look.trap = trap;
  look.onHit = onHit;
  look.figure = object.AddChild("Figure");
  look.figure->Add<BlobShadow>(kModelSize * 0.6f).groundHeight = 0;
  look.model = art::AddPlacedTrapModel(look.figure->AddChild("Model"), kind.itemName)->Object();
  look.sign = BuildSign(look.figure, trap);
  look.sparkles = look.figure->AddChild("Sparkles");
  art::AddEffect(look.sparkles, art::Effect::TrapReady);
  // Keeps them dark until LateUpdate takes over the switch.
  look.sparkles->SetActive(false);
}

}  // namespace

Template PlacedTrap(const TrapKind& kind, std::function<void()> onHit) {
  // The kind is held by reference and must outlive the template, while the callback is copied into
  // it.
  return {kind.placedTag, [&kind, onHit](GameObject& object) { Build(object, kind, onHit); }};
}

}  // namespace wyldra::scenes
