/*
 * Starts two timers when the ball touches a landing trigger, one to call the pet back and one to
 * destroy the ball.
 */
#include "play/toys/DestroyBall.h"

#include "platform/physics/Collider.h"
#include "play/PlayNames.h"
#include "play/pet/PetEatController.h"

namespace wyldra {
namespace {

// Kept below `kLifeSeconds`, so that the call comes while the ball still exists.
constexpr float kCallBackSeconds = 7.9f;
constexpr float kLifeSeconds = 8;

}  // namespace

void DestroyBall::ChangeState() { CallPetBack(); }

void DestroyBall::OnTriggerEnter(Collider& other) {
  if (other.Object().tag != PlayTag::kLanding) return;
  Invoke(&DestroyBall::ChangeState, kCallBackSeconds);
  Destroy(Object(), kLifeSeconds);
}

}  // namespace wyldra
