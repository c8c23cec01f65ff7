/*
 * Runs the toy as a state machine that takes one step per update. Walk hands over to Waiting after
 * a second, and Waiting decides by the distance to the pet: back to Walk, a hold in place, or a
 * draw between Attack and RunAway. RunAway returns to Waiting, Attack ends in RunAway or Die, and
 * no step leaves Die. ChangeState restarts the clock that the timed steps compare against.
 */
#include "play/toys/MonsterToyController.h"

#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Time.h"
#include "play/PlayNames.h"
#include "play/items/ToySwipe.h"

namespace wyldra {
namespace {

// A flag passed to Animate has to be listed here, or the call lowers them all and raises none.
constexpr const char* kFlags[] = {"walk", "run", "taunting", "attack", "victory", "die"};
/// Units per second.
constexpr float kWalkSpeed = 0.4f, kRunSpeed = 1.5f;
constexpr float kWalkSeconds = 1, kRunSeconds = 3, kAttackSeconds = 3;
constexpr float kThreatDistance = 1.1f, kWaryDistance = 2;
constexpr int kAttackBelowDraw = 50;
constexpr float kLifeSeconds = 30, kFatalAttackSeconds = 2, kDyingSeconds = 1.5f;

}  // namespace

void MonsterToyController::Start() {
  animator = Object().GetInChildren<Animator>();
  pet = FindByTag(PlayTag::kPet);
  const GameObject& ground = FindByTag(PlayTag::kGround);
  wander.Scatter(OnGround(FindByTag(PlayTag::kComeInPlace), ground), radios);
  // From here on it walks by itself; a free body would never come to rest exactly on a wander point.
  Object().Get<Rigidbody>()->isKinematic = true;
  Object().SetPosition(OnGround(Object(), ground));
}

void MonsterToyController::ChangeState(const std::string& newState) {
  state = newState;
  timeProcessed = 0;
}

void MonsterToyController::Update() {
  using Self = MonsterToyController;
  static constexpr std::pair<const char*, void (Self::*)()> kSteps[] = {
      {MonsterState::kWalk, &Self::Walk},       {MonsterState::kWaiting, &Self::Wait},
      {MonsterState::kRunAway, &Self::RunAway}, {MonsterState::kAttack, &Self::Attack},
      {MonsterState::kDie, &Self::Die},
  };
  if (Object().Get<ToySwipe>()->canPlay) timePlay += Time::DeltaTime();
  timeProcessed += Time::DeltaTime();
  for (const auto& [name, step] : kSteps) {
    // The return allows one step per update, so a state set by a step first acts at the next
    // update.
    if (state == name) return (this->*step)();
  }
}

void MonsterToyController::Walk() {
  Animate("walk");
  wander.Move(Object(), kWalkSpeed, damping);
  if (timeProcessed > kWalkSeconds) ChangeState(MonsterState::kWaiting);
}

void MonsterToyController::Wait() {
  if (!pet) return ChangeState(MonsterState::kWalk);
  const float distance = Distance(Object().Position(), pet->Position());
  if (distance <= kThreatDistance) {
    // The test is strict: a draw of 49 attacks, a draw of 50 flees.
    ChangeState(Random::Between(1, 100) < kAttackBelowDraw ? MonsterState::kAttack : MonsterState::kRunAway);
  } else if (distance <= kWaryDistance) {
    // Between 1.1 and 2 units the state stays Waiting, so the distance is measured again at the
    // next update.
    Animate("walk");
  } else {
    ChangeState(MonsterState::kWalk);
  }
}

void MonsterToyController::RunAway() {
  Animate("run");
  wander.Move(Object(), kRunSpeed, damping);
  if (timeProcessed > kRunSeconds) ChangeState(MonsterState::kWaiting);
}

void MonsterToyController::Attack() {
  Animate("attack");
  if (pet) TurnToward(Object(), pet->Position(), damping);
  // Tested before the ordinary end. With 31 seconds of play the attack turns into death once it
  // passes 2 seconds; with 20 it runs past 3 and ends in flight.
  if (timePlay >= kLifeSeconds && timeProcessed > kFatalAttackSeconds) {
    ChangeState(MonsterState::kDie);
  } else if (timeProcessed > kAttackSeconds) {
    ChangeState(MonsterState::kRunAway);
  }
}

void MonsterToyController::Die() {
  Animate("die");
  Destroy(Object(), kDyingSeconds);
}

void MonsterToyController::Animate(std::string_view flag) {
  for (const char* each : kFlags) animator->SetBool(each, each == flag);
}

}  // namespace wyldra
