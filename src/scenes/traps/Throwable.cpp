#include "scenes/traps/Throwable.h"

#include <algorithm>
#include <cmath>

#include "art/items/Items.h"
#include "platform/graphics/BlobShadow.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Physics.h"
#include "scenes/common/Sound.h"
#include "traps/TrapSceneController.h"
#include "traps/throwing/TrapThrowCollideTrapActive.h"
#include "traps/throwing/TrapThrowing.h"

namespace wyldra::scenes {

namespace {

/// With these, swipes of 300 to 700 pixels span the clearing from front to back, in about a second.
constexpr float kMass = 0.62f;
constexpr float kDrag = 1.5f;
constexpr float kGravityScale = 1.8f;
/// A throw pushes along the throwable's own axes, and this keeps its arc below the top of the screen.
constexpr float kLeanDegrees = 40;
/// The rest are in the throwable's own units, which the throw makes larger.
constexpr float kSize = 0.41f, kSelectedSize = 0.49f;
constexpr float kFootRadius = 0.08f;

/// Grows into the hand, shows off while it is selected, and tumbles when thrown.
class ThrowableLook : public Component {
 public:
  Ref<TrapThrowing> throwing;
  Ref<TrapSceneController> controller;
  Ref<MeshRenderer> model;
  Ref<Collider> tapArea, bumper;
  Ref<BlobShadow> shadow;

  void LateUpdate() override {
    if (throwing->canInteracted) {
      Hold();
    } else {
      Fly();
    }
  }

 private:
  void Hold() {
    constexpr float kGrowthPerSecond = 2.4f, kWiggleDegrees = 7, kWiggleRate = 5;
    constexpr Color kSoldOutVeil{0.85f, 0.82f, 0.85f, 0.7f};
    const bool isSoldOut = controller->SupplyOf(throwing->trapName)->trapNumClient == 0;
    const bool isSelected = controller->trapName == throwing->trapName && !isSoldOut;
    const float step = kGrowthPerSecond * Time::DeltaTime();
    size += std::clamp((isSelected ? kSelectedSize : kSize) - size, -step, step);
    model->flash = isSoldOut ? kSoldOutVeil : kSoldOutVeil.WithAlpha(0);
    const float wiggle = isSelected ? kWiggleDegrees * std::sin(kWiggleRate * Time::Now()) : 0;
    Pose(size, FacingEye() * Euler(0, 0, wiggle));
  }

  void Fly() {
    constexpr float kGrowSeconds = 0.7f;
    tapArea->SetEnabled(false);
    bumper->SetEnabled(true);
    shadow->SetEnabled(true);
    flown = std::min(1.f, flown + Time::DeltaTime() / kGrowSeconds);
    // The throw enlarges the object at once, right in front of the eye; the model follows gradually.
    Pose(std::lerp(size / TrapThrowing::kThrownScale, kSize, flown),
         Slerp(FacingEye(), kNoRotation, flown) * Euler(0, 360 * flown, 0));
  }

  /// Seen a little from above, wherever on screen it is.
  Quat FacingEye() const {
    constexpr float kTipDegrees = -16;
    const GameObject& eye = Camera::Main()->Object();
    return LookRotation(Object().Position() - eye.Position(), eye.Up()) * Euler(kTipDegrees, 0, 0);
  }

  void Pose(float height, Quat rotation) {
    GameObject& object = model->Object();
    object.localScale = Vec3(height);
    object.localPosition = kUp * (height / 2);
    object.SetRotation(rotation * Euler(0, 180, 0));
  }

  float size = 0;
  /// From 0 to 1.
  float flown = 0;
};

Vec3 InHand(Vec2 screenPoint) {
  const Camera& camera = Camera::Main();
  return camera.Object().InverseTransformPoint(camera.ScreenToWorld({screenPoint, kHandDepth}));
}

/// Away from the eye, so that a straight swipe from each card ends in that card's part of the clearing.
Quat Aim(Vec3 inHand) {
  constexpr Vec3 kOffTheEdge{0.8f, 0, 1};
  const Quat eye = Camera::Main()->Object().Rotation();
  return glm::inverse(eye) * LookRotation(kOffTheEdge * (eye * inHand)) * Euler(kLeanDegrees, 0, 0);
}

Collider& AddTapArea(GameObject& object, Vec2 foot, Rect card) {
  constexpr float kThickness = 0.02f;
  BoxCollider& area = object.Add<BoxCollider>();
  area.isTrigger = true;
  area.center = InHand(card.Center()) - InHand(foot);
  area.size = InHand(card.max) - InHand(card.min) + kForward * kThickness;
  return area;
}

/// It meets the ground when the object's origin does, which is where the trap will stand.
void AddFoot(GameObject& object) {
  SphereCollider& foot = object.Add<SphereCollider>();
  foot.isTrigger = true;
  foot.center = kUp * kFootRadius;
  foot.radius = kFootRadius;
}

/// What the unseen walls stop; smaller than the foot, which must meet the ground first.
Collider& AddBumper(GameObject& object) {
  SphereCollider& bumper = object.Add<SphereCollider>();
  bumper.center = kUp * kFootRadius;
  bumper.radius = 0.8f * kFootRadius;
  bumper.friction = 0;
  bumper.SetEnabled(false);
  return bumper;
}

Rigidbody& AddBody(GameObject& object) {
  Rigidbody& body = object.Add<Rigidbody>();
  body.mass = kMass;
  body.gravityScale = kGravityScale;
  body.drag = kDrag;
  body.isKinematic = body.freezeRotation = true;
  return body;
}

}  // namespace

Template Throwable(const TrapKind& kind, Vec2 foot, Rect card) {
  return {std::string("Throw") + kind.trapType, [&kind, foot, card](GameObject& object) {
            object.localPosition = InHand(foot);
            object.localRotation = Aim(object.localPosition);
            GameObject& upright = object.AddChild("Upright");
            upright.localRotation = glm::inverse(object.localRotation);
            AddFoot(upright);

            TrapThrowing& throwing = object.Add<TrapThrowing>();
            throwing.trapName = kind.itemName;
            throwing.rb = AddBody(object);
            throwing.trapThrowSource = AddSound(object);
            throwing.trapThrowSound = art::Sound(art::Sfx::Throw);
            throwing.tapEvent.Add(throwing, &TrapThrowing::TrapTouched);
            object.Add<TrapThrowCollideTrapActive>();

            ThrowableLook& look = object.Add<ThrowableLook>();
            look.throwing = throwing;
            look.controller = FindByType<TrapSceneController>();
            look.model = art::AddItemModel(upright.AddChild("Model"), kind.itemName);
            look.tapArea = AddTapArea(upright, foot, card);
            look.bumper = AddBumper(upright);
            look.shadow = object.Add<BlobShadow>(kSize / 2);
            look.shadow->groundHeight = 0;
            look.shadow->SetEnabled(false);
          }};
}

}  // namespace wyldra::scenes
