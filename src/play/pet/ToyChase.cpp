/*
 * Brings the pet to its toy and plays out the attack on a teddy bear. Chase runs each frame and
 * changes the state by the toy's kind and distance; balloons and monsters continue in states whose
 * steps are elsewhere. Maul attacks until the drawn time is over, then destroys the toy and sends
 * the pet back.
 */
#include "play/pet/ToyChase.h"

#include "play/PlayNames.h"
#include "play/pet/PetEatController.h"
#include "play/toys/MonsterToyController.h"

namespace wyldra {
namespace {

constexpr float kBalloonReach = 2;
constexpr float kUnderBalloon = 0.2f;
constexpr float kTeddyReach = 1.5f;
constexpr float kMonsterReach = 1;
constexpr float kBoarsMonsterReach = 2.4f;

}  // namespace

void ToyChase::Chase(PetEatController& pet) {
  pet.RunAnimation();
  pet.LookAtToy();
  // Must come before PointBelowToy, which needs a toy; LookAtToy does without one.
  if (!pet.toy) return pet.ChangeState(PetState::kMoveToPlayerStart);
  pet.MoveToward(pet.PointBelowToy());

  const GameObject& toy = pet.toy;
  const float distance = pet.DistanceTo(toy.Position());
  if (NameContains(toy, kBalloon)) {
    // This distance includes height. A balloon 3 units straight above is out of reach, but the pet
    // is already below it and so changes to waiting.
    if (distance <= kBalloonReach) {
      pet.ChangeState(PetState::kAttackToyBalloon);
    } else if (pet.DistanceTo(pet.PointBelowToy()) < kUnderBalloon) {
      pet.ChangeState(PetState::kWatingToyBalloon);
    }
  } else if (NameContains(toy, kTeddyBear)) {
    if (distance <= kTeddyReach) pet.ChangeState(PetState::kAttackToy);
  } else if (IsMonsterToy(toy)) {
    if (distance > (NameContains(pet.Object(), "Wild_Boar") ? kBoarsMonsterReach : kMonsterReach)) return;
    pet.ChangeState(PetState::kAttackMonter);
    // The monster is set to attack in the same frame as the pet, so both start together.
    toy.Get<MonsterToyController>()->ChangeState(MonsterState::kAttack);
  }
}

void ToyChase::Maul(PetEatController& pet) {
  pet.AttackAnimation();
  pet.LookAtToy();
  if (pet.timeProcessed <= pet.randomAttackBear) return;
  Destroy(pet.toy);
  pet.ChangeState(PetState::kMoveToPlayerStart);
}

}  // namespace wyldra
