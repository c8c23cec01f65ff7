#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/items/Items.h"
#include "catching/rings/BoxThrowing.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Time.h"
#include "scenes/catching/CatchScene.h"
#include "scenes/kit/Pieces.h"

namespace wyldra::scenes {
namespace {

// A swipe's force rises at about 28 degrees whatever its length, and about doubles between a swipe that ends
// on a pet at the near edge of the field (some 500 pixels up from the ring) and one that ends on a pet at its
// far side (some 750). Tipped down so that it leaves the hand a little above level, under full gravity, the
// ring then passes every pet within half a metre of the height at which the swipe ended on it. Tipped less,
// or under weaker gravity, it flies over far pets; tipped more, a short swipe drops before the spawn point.
constexpr float kTipDegrees = 22;
constexpr float kMass = 0.85f;
constexpr float kDrag = 0.25f;
/// In the ring's own units.
constexpr float kReach = 0.33f;
constexpr float kThickness = 0.06f;
constexpr float kBounciness = 0.4f;

/// The drawn ring's width in world units.
constexpr float kHeldWidth = 0.24f, kThrownWidth = 0.75f;
constexpr float kRiseSeconds = 0.3f, kOpenSeconds = 0.25f;
constexpr float kRiseUnits = 0.35f;
constexpr float kRockDegrees = 14, kRockRate = 2.2f;
constexpr float kSpinDegreesPerSecond = 720;
/// From upright to nearly flat.
constexpr float kFlightLeanDegrees = 55;

/// Draws the ring at a size that changes smoothly, although the throw trebles its object's scale at once. It
/// rises into the hand and rocks there; thrown, it leans over and spins.
class RingLook : public Component {
 public:
  Ref<BoxThrowing> ring;
  /// Turned on only once it is clear of the hand, where the next ring appears.
  Ref<Collider> rim;

  void LateUpdate() override {
    (ring->canInteracted ? heldSeconds : flownSeconds) += Time::DeltaTime();
    const float risen = glm::smoothstep(0.f, kRiseSeconds, heldSeconds + flownSeconds);
    const float opened = glm::smoothstep(0.f, kOpenSeconds, flownSeconds);
    const Vec3 ringScale = ring->Object().localScale;
    GameObject& model = Object();
    model.localScale = glm::mix(kHeldWidth, kThrownWidth, opened) / ringScale;
    model.localPosition.y = (risen - 1) * kRiseUnits / ringScale.y;
    model.localRotation =
        Euler(kFlightLeanDegrees * opened, kRockDegrees * std::sin(kRockRate * heldSeconds), 0) *
        Euler(0, 0, kSpinDegreesPerSecond * flownSeconds);
    rim->SetEnabled(flownSeconds > 0);
  }

 private:
  float heldSeconds = 0, flownSeconds = 0;
};

void BuildRing(GameObject& object, AudioSource& throwSource) {
  object.localPosition = kRingInHand;
  object.localRotation = Euler(kTipDegrees, 0, 0);
  Rigidbody& body = object.Add<Rigidbody>();
  body.mass = kMass;
  body.drag = kDrag;
  body.isKinematic = body.freezeRotation = true;

  SphereCollider& trigger = object.Add<SphereCollider>();
  trigger.radius = kReach;
  trigger.isTrigger = true;
  SphereCollider& rim = object.Add<SphereCollider>();
  rim.radius = kThickness;
  rim.bounciness = kBounciness;
  rim.SetEnabled(false);

  GameObject& model = object.AddChild("Model");
  model.localScale = Vec3(0);
  art::AddItemModel(model, "Ring");
  art::AddEffect(model, art::Effect::RingSparkle);

  BoxThrowing& ring = object.Add<BoxThrowing>();
  ring.parent = model;
  ring.cardboardBoxCollider = trigger;
  ring.collideVFX = art::EffectTemplate(art::Effect::RingHit);
  ring.boxCount = kit::HiddenLabel(object);
  ring.boxThrowSource = throwSource;
  ring.boxThrowSound = art::Sound(art::Sfx::Throw);

  RingLook& look = model.Add<RingLook>();
  look.ring = ring;
  look.rim = rim;
}

}  // namespace

Template RingTemplate(AudioSource& throwSource) {
  return {"Ring", [source = Ref(throwSource)](GameObject& object) { BuildRing(object, source); }};
}

}  // namespace wyldra::scenes
