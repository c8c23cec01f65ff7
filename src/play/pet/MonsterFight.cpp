/*
 * Runs the fight as a chain of timed steps. Each step first asks IsOver; once its seconds have
 * passed, a draw picks the next state and the step returns without acting. Until then it plays its
 * clip and moves or turns the pet. Where a step moves the pet, the clip comes first, because it
 * sets the speed.
 */
#include "play/pet/MonsterFight.h"

#include "core/helpers/Reseed.h"
#include "play/pet/PetEatController.h"

namespace wyldra {
namespace {

using namespace PetState;

constexpr float kAttackSeconds = 2.5f;
constexpr float kRunAwaySeconds = 1;
constexpr float kHopSeconds = 1.5f;
constexpr float kObserveSeconds = 2;
constexpr float kSideStepReach = 6;

/// Taken by a draw from 1 to 100 that is below `below`, unless an earlier one is.
struct Sequel {
  int below;
  const char* state;
};
// One above the highest draw, so a sequel with this bound takes whatever the earlier ones left.
constexpr int kAnyOther = 101;

/// Whether the step has had its time. If so the pet goes on to a sequel, or draws again next frame when none
/// fits.
bool IsOver(PetEatController& pet, float seconds, std::initializer_list<Sequel> sequels) {
  if (pet.timeProcessed <= seconds) return false;
  ReseedRandom();
  const int draw = Random::Between(1, 100);
  // The bounds are cumulative, so their order matters. In RunAway, 1 to 49 leads to Observe, 50 to
  // 59 to MoveToLeft, 60 to 69 to MoveToRight and 70 to 100 to the chase.
  for (const Sequel& sequel : sequels) {
    if (draw >= sequel.below) continue;
    pet.ChangeState(sequel.state);
    break;
  }
  return true;
}

void SideStep(PetEatController& pet, float side, const char* otherSide) {
  if (IsOver(pet, kHopSeconds, {{50, kFindAndMoveToToy}, {kAnyOther, otherSide}})) return;
  pet.LookAtToy();
  pet.JumpAnimation();
  // The target lies 6 units beside the toy and is worked out anew each frame, so it follows a
  // moving toy. Without a toy the pet jumps on the spot.
  if (pet.toy) pet.MoveToward(pet.PointBelowToy() + side * kSideStepReach * kRight);
}

}  // namespace

void MonsterFight::Attack(PetEatController& pet) {
  if (IsOver(pet, kAttackSeconds, {{50, kRunAway}, {kAnyOther, kMoveBack}})) return;
  pet.AttackAnimation();
  pet.LookAtToy();
}

void MonsterFight::RunAway(PetEatController& pet) {
  if (IsOver(pet, kRunAwaySeconds,
             {{50, kObserve}, {60, kMoveToLeft}, {70, kMoveToRight}, {kAnyOther, kFindAndMoveToToy}})) {
    return;
  }
  pet.RunToComeInPoint();
}

void MonsterFight::MoveBack(PetEatController& pet) {
  if (IsOver(pet, kHopSeconds,
             {{30, kObserve}, {60, kMoveToLeft}, {90, kMoveToRight}, {kAnyOther, kFindAndMoveToToy}})) {
    return;
  }
  pet.JumpAnimation();
  // The negative speed makes the pet back away from the toy while it goes on facing it.
  if (pet.toy) StepToward(pet.Object(), pet.PointBelowToy(), -pet.speed);
  pet.LookAtToy();
}

void MonsterFight::Observe(PetEatController& pet) {
  // Draws of 90 to 100 fit no sequel here. State and timer then stay as they are, so the pet
  // observes a little longer.
  if (IsOver(pet, kObserveSeconds, {{50, kFindAndMoveToToy}, {75, kMoveToLeft}, {90, kMoveToRight}})) return;
  pet.LookAtToy();
  pet.IdleAnimation();
}

void MonsterFight::MoveToLeft(PetEatController& pet) { SideStep(pet, -1, kMoveToRight); }

void MonsterFight::MoveToRight(PetEatController& pet) { SideStep(pet, 1, kMoveToLeft); }

}  // namespace wyldra
