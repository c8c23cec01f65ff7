/*
 * Turns an upward swipe into a ring throw and follows that ring until it hits the pet or its
 * flight time runs out. Update polls the swipe and hands a permitted one to Release, which frees
 * the body, applies ThrowForce, spends a ring through RingCount and readies the next one.
 * canInteracted splits the ring's life in two: while true it takes swipes and ignores contacts,
 * and once false it does the reverse. PetCatchController and RingCount hold the flags that outlive
 * the ring.
 */
#include "catching/rings/BoxThrowing.h"

#include "catching/CatchTutorial.h"
#include "catching/camera/SwitchModeCamController.h"
#include "catching/encounter/PetCatchController.h"
#include "catching/panels/PetCatchCanvasManager.h"
#include "catching/panels/ToturialCatchingPet.h"
#include "catching/rings/RingCount.h"
#include "platform/graphics/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "shop/items/ShopBuySuggestRingPopUp.h"

namespace wyldra {
namespace {

constexpr char kCanvas[] = "Canvas";
constexpr char kPetTag[] = "Pet";
constexpr float kThrownScale = 1.3f;
constexpr float kFlightSeconds = 3;
constexpr float kHitEffectSeconds = 1;

/// Newtons for a swipe across the whole screen: sideways, up and forward.
constexpr Vec3 kSwipeForce{150, 150, 300};
/// Newtons that every throw gets.
constexpr float kCameraPictureLift = 25;
constexpr float kMeadowLift = 15;
constexpr float kExtraLift = 40;
constexpr float kPush = 20;
/// Together they make kExtraLift, so that the extra force keeps the throw's direction.
constexpr float kExtraLiftRatio = 0.2f;
constexpr float kNewtonsPerRatio = 200;

/// How much a swipe's length multiplies its force.
float Vigour(float distance) {
  // Works out as 1.5 + 12 * distance / height, so a swipe over a quarter of the screen's height
  // gives 4.5, and even the shortest one keeps 1.5.
  constexpr double kHeight = Screen::kHeight;
  return static_cast<float>(2 * (0.75 * kHeight + 6.0 * distance) / kHeight);
}

}  // namespace

Vec3 BoxThrowing::ThrowForce(float distance, Vec2 direction, bool isARCam) {
  // `direction` runs from the swipe's end to its start, so the minus sign makes the ring follow
  // the finger.
  const Vec2 across = -direction * Vigour(distance) / Screen::kSize;
  // The upward part of the swipe drives both the lift and the forward force, so a longer upward
  // swipe flies higher and farther.
  const Vec3 aim = kSwipeForce * Vec3(across.x, across.y, across.y) +
                   Vec3(0, isARCam ? kCameraPictureLift : kMeadowLift, kPush);
  return aim + WithY(CaculatorForceStart(aim, kExtraLiftRatio), kExtraLift);
}

Vec3 BoxThrowing::CaculatorForceStart(Vec3 direction, float ratio) {
  // Scales the vector so that its y becomes ratio * kNewtonsPerRatio. With y = 200 and ratio 0.2
  // the factor is 0.2, which gives y = 40 and a fifth of x and z. The y passed in must not be
  // zero.
  return direction * (ratio / direction.y) * kNewtonsPerRatio;
}

void BoxThrowing::Start() {
  rb = Object().Get<Rigidbody>();
  // Kinematic while in hand, so that physics does not move the ring before Release.
  rb->isKinematic = true;
  petCatchController = FindByType<PetCatchController>();
  toturialCatchingPet = FindByType<ToturialCatchingPet>();
  switchModeCamController = FindByType<SwitchModeCamController>();
  cardboardBoxCollider->SetEnabled(false);
  boxCount->text = std::to_string(petCatchController->boxCount);
  ringCount = FindOn<RingCount>(kCanvas);
  petCatchCanvasManager = FindOn<PetCatchCanvasManager>(kCanvas);
}

void BoxThrowing::Update() {
  // Polled ahead of the checks, so that the meter follows the finger even in frames where no throw
  // is allowed.
  const std::optional<Stroke> stroke = swipe.Poll();
  if (!stroke || !stroke->IsThrow() || Ui::IsTouchOnUi()) return;
  if (canInteracted && canSwipe && ringCount->ringCountNumber >= 1 && !petCatchCanvasManager->popupIsOn)
    Release(*stroke);
}

void BoxThrowing::Throw(float distance, Vec2 direction) {
  Object().localScale = Vec3(kThrownScale);
  rb->AddRelativeForce(ThrowForce(distance, direction, switchModeCamController->isARCam));
}

void BoxThrowing::Release(const Stroke& stroke) {
  // Must come before Throw, because a kinematic body does not respond to forces.
  rb->isKinematic = false;
  Throw(stroke.Length(), stroke.Direction());
  if (CatchTutorial::IsUnfinished()) toturialCatchingPet->ClosePopupToturialSwipeUp();
  // Spent before the two checks on ringCountNumber, which mean the rings left after this throw.
  // Throwing the last one brings the count to 0, so the shop offer opens and no new ring is
  // readied.
  ringCount->SpendRing();
  const Ref<ShopBuySuggestRingPopUp> offer = ShopBuySuggestRingPopUp::GetInstant();
  if (offer && ringCount->ringCountNumber == 0) offer->OpenShopBuySuggestRingPopUp();

  Object().Detach();
  boxCount->SetEnabled(false);
  boxThrowSource->PlayOneShot(boxThrowSound);
  petCatchController->isThrown = true;
  canInteracted = false;
  cardboardBoxCollider->SetEnabled(true);

  if (petCatchController->allowRingSpawn && ringCount->ringCountNumber >= 1) {
    // Lowered before ReadyRing, since Start writes this number on a ring's label.
    --petCatchController->boxCount;
    petCatchController->ReadyRing();
  }
  // Ends a throw that misses; a hit destroys the ring sooner.
  Destroy(Object(), kFlightSeconds);
}

void BoxThrowing::OnTriggerEnter(Collider& other) {
  // Clearing canCatchPet below makes the first hit the only one that counts until something sets
  // it again.
  if (canInteracted || other.Object().tag != kPetTag || !petCatchController->canCatchPet) return;
  petCatchController->canCatchPet = false;
  petCatchController->isCollided = true;
  // Silences the tutorial prompts in RingCount::PlaySoundTut.
  ringCount->isHit = true;
  Destroy(Instantiate(collideVFX, parent->Position()), kHitEffectSeconds);
  Destroy(Object());
}

}  // namespace wyldra
