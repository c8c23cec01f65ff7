/*
 * Looks for food by tag each frame, and decides whether the pet attends to it or falls back to its
 * marker. Food within five units is then approached, and eaten once it is in reach. The switches
 * on the other habits keep them from pulling the pet elsewhere meanwhile.
 */
#include "play/pet/habits/PetMoveToFood.h"

#include "play/PlayNames.h"
#include "play/items/FeedingSwipe.h"
#include "play/pet/FloatingText.h"
#include "play/pet/habits/AttackToy.h"
#include "play/pet/habits/NewPetAnimation.h"
#include "play/pet/habits/PetLookAtCamera.h"
#include "play/pet/habits/PetMoveToPlayer.h"

namespace wyldra {
namespace {

constexpr float kNoticeDistance = 5;
constexpr float kReach = 0.6f;
constexpr float kGainsDelaySeconds = 1.5f;

}  // namespace

void PetMoveToFood::Start() {
  isPowerUp = true;
  FindFood();
}

void PetMoveToFood::Update() {
  FindFood();
  if (foodTrans) EatFood();
}

void PetMoveToFood::FindFood() {
  const bool liesLoose = foodTrans && !IsInHand(foodTrans);
  // Loose food wins over a toy: the toy habit stays off until the food is gone or back in hand.
  Own<AttackToy>().SetEnabled(!liesLoose);
  if (liesLoose) {
    Own<PetMoveToPlayer>().lookAtPlace = false;
    Own<PetLookAtCamera>().SetEnabled(false);
    TurnToward(Object(), foodTrans->Position());
  } else {
    ReturnToMarker(speed);
  }
  // Looked up last, so the choice above rests on the food found by the previous call, and new food
  // switches the habits one frame later.
  foodTrans = FindByTag(PlayTag::kFood);
}

void PetMoveToFood::EatFood() {
  const float distance = Distance(Object().Position(), foodTrans->Position());
  if (distance >= kNoticeDistance) return;
  if (!IsInHand(foodTrans)) {
    TurnToward(Object(), foodTrans->Position());
    isMoving = true;
  }
  FeedingSwipe& feedingSwipe = foodTrans->Get<FeedingSwipe>();
  if (feedingSwipe.canEat && isMoving) {
    Own<PetMoveToPlayer>().lookAtPlace = true;
    StepToward(Object(), foodTrans->Position() + offset, speed);
    Own<NewPetAnimation>().RunAnimation();
    feedingSwipe.canEat = false;
  }
  // The distance was measured before the step, so a pet that steps from 0.7 to 0.5 away starts to
  // eat in the next frame.
  if (distance > kReach) return;
  isMoving = false;
  Own<NewPetAnimation>().EatAnimation();
  // Reading the flag also clears it, so the gains are shown once although this line runs on every
  // frame in reach.
  if (std::exchange(isPowerUp, false)) Own<FloatingText>().InstantiateFloating(kGainsDelaySeconds);
}

}  // namespace wyldra
