/*
 * Takes the pet from landed food to the end of the meal. Approach runs each frame until the food
 * is within reach, then Eat swallows it, starts the floating gains and sends the pet back. The
 * times in Eat count from the change to that state, which restarts the timer.
 */
#include "play/pet/Mealtime.h"

#include "play/pet/FloatingText.h"
#include "play/pet/PetEatController.h"
#include "play/pet/habits/PetMoveToPlayer.h"

namespace wyldra {
namespace {

constexpr float kReach = 0.5f;
constexpr float kSwallowSeconds = 1;
constexpr float kMealSeconds = 2;

}  // namespace

void Mealtime::Approach(PetEatController& pet) {
  if (!pet.food) return pet.ChangeState(PetState::kMoveToPlayerStart);
  if (pet.randomAnimationToFood % 2 == 1) {
    pet.WalkAnimation();
  } else {
    pet.RunAnimation();
  }
  pet.LookAtFood();
  pet.Object().Get<PetMoveToPlayer>()->lookAtPlace = true;
  pet.MoveToward(pet.food->Position() + pet.offset);
  // Reach is measured to the food itself, not to the offset point that the pet heads for.
  if (pet.DistanceTo(pet.food->Position()) <= kReach) pet.ChangeState(PetState::kEatFood);
}

void Mealtime::Eat(PetEatController& pet) {
  pet.EatAnimation();
  if (pet.food && pet.timeProcessed > kSwallowSeconds) {
    // Emptying the reference makes this branch run once per meal, though Eat is called every
    // frame.
    Destroy(std::exchange(pet.food, nullptr));
    pet.OnClickEnabledButton();
  }
  if (pet.timeProcessed > kMealSeconds) {
    pet.Object().Get<FloatingText>()->InstantiateFloating(0);
    pet.ChangeState(PetState::kMoveToPlayerStart);
  }
}

}  // namespace wyldra
