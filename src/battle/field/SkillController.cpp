/*
 * Carries a shot from launch to impact. AttackTo notes the start, target, damage and element, and
 * a routine then shows the bullet and gives the rigid body one impulse. The shot ends on a pet, on
 * an opposing shield or when its flight time is up; the fighter it touches reads the damage
 * through Of.
 */
#include "battle/field/SkillController.h"

#include "battle/field/Field.h"
#include "battle/field/ListObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace wyldra {
namespace {

// Long enough to leave the fighter that launched it.
constexpr float kHarmlessSeconds = 0.2f;
constexpr float kFlightSeconds = 3.6f;
// A shield this near to where the shot began is its own side's.
constexpr float kOwnShieldDistance = 3;

}  // namespace

Ref<SkillController> SkillController::Of(const Collider& collider) {
  const GameObject& object = collider.Object();
  if (object.tag == field::kShotTag) return object.Parent()->Parent()->Get<SkillController>();
  if (object.tag == field::kPowerShotTag) return object.Get<SkillController>();
  return nullptr;
}

void SkillController::Awake() { sphereCollider->SetEnabled(false); }

void SkillController::Start() { Invoke(&SkillController::EnableBoxCollider, kHarmlessSeconds); }

void SkillController::EnableBoxCollider() { sphereCollider->SetEnabled(true); }

void SkillController::AttackTo(Vec3 target, float speed, float dam, const std::string& petElement) {
  startPoint = Object().Position();
  endPoint = target;
  Dam = dam;
  PetElement = petElement;
  StartRoutine(Shoot(speed));
}

Routine SkillController::Shoot(float speed) {
  co_await WaitForSeconds(shootWaitTime);
  bullet->SetActive(true);
  // The way is not normalised, so the impulse grows with the distance: at speed 0.9, a target 10
  // units away gives 9 and one 20 away gives 18.
  Object().Get<Rigidbody>()->AddImpulse(speed * Direction());
  Destroy(Object(), kFlightSeconds);
}

void SkillController::OnTriggerEnter(Collider& other) {
  const GameObject& touched = other.Object();
  const bool isOpposingShield =
      touched.tag == field::kShieldTag && Distance(startPoint, touched.Position()) > kOwnShieldDistance;
  if (touched.tag == field::kPetTag || isOpposingShield) Destroy(Object());
}

// For the computer's shots, which are not listed, this removes nothing.
void SkillController::OnDestroy() { std::erase(ListObject::GetSkillAttackList(), Ref(Object())); }

}  // namespace wyldra
