/*
 * Pushes the balloon each frame with a random sideways force and a constant lift, and adds a
 * stored gust during a short window of the cycle. The end of a cycle draws the next gust. Touching
 * a landing trigger calls the pet back and destroys the balloon.
 */
#include "play/toys/BallonControl.h"

#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Time.h"
#include "play/PlayNames.h"
#include "play/pet/PetEatController.h"

namespace wyldra {
namespace {

/// Both are multiplied by the frame time to give newtons.
constexpr float kLift = 4.1f;
constexpr float kGustLift = 2.5f;
// The gust blows for about 0.2 seconds per cycle; a single frame longer than that can skip it.
constexpr float kGustFromSeconds = 0.4f, kGustUntilSeconds = 0.6f;
constexpr float kCycleSeconds = 6;

}  // namespace

Vec3 BallonControl::RamdomForceUp() { return {Random::Real(-1, 1), kGustLift, Random::Real(-0.5f, 1)}; }

void BallonControl::Start() {
  body = Object().Get<Rigidbody>();
  forceUp = RamdomForceUp();
}

void BallonControl::Update() {
  const float frameSeconds = Time::DeltaTime();
  timeProcessed += frameSeconds;
  body->AddForce(Vec3{Random::Real(-1, 1), kLift, Random::Real(-1, 1)} * frameSeconds);
  if (timeProcessed > kGustFromSeconds && timeProcessed < kGustUntilSeconds)
    body->AddForce(forceUp * frameSeconds);
  if (timeProcessed > kCycleSeconds) {
    forceUp = RamdomForceUp();
    // Set to zero and not lowered by six, so a cycle that ends at 6.01 seconds drops the extra
    // 0.01.
    timeProcessed = 0;
  }
}

void BallonControl::OnTriggerEnter(Collider& other) {
  if (other.Object().tag != PlayTag::kLanding) return;
  CallPetBack();
  Destroy(Object());
}

}  // namespace wyldra
