/*
 * Turns a swipe into a throw of the food in hand and then reports the feeding. On landing, the
 * next food comes into hand, a toy is removed and this food is handed to the pet's controller.
 */
#include "play/items/FeedingSwipe.h"

#include "collection/PetStorageManager.h"
#include "platform/physics/Rigidbody.h"
#include "play/PlayNames.h"
#include "play/items/QuanlityCountLabel.h"
#include "play/items/SpawnFoodAuto.h"
#include "play/pet/PetEatController.h"
#include "play/pet/habits/PetMoveToFood.h"
#include "play/requests/FeedingRepository.h"

namespace wyldra {
namespace {

constexpr float kEdibleHeight = 0.5f;
/// So that nothing shoves it away from the pet.
constexpr float kLandedMass = 9999999;

}  // namespace

void FeedingSwipe::Update() {
  const std::optional<Stroke> swipe = PollSwipe();
  CheckFallen();
  const Ref<GameObject> pet = FindByTag(PlayTag::kPet);
  if (!pet) return;
  if (swipe && !FindOn<PetStorageManager>(PlayObject::kPetStorage)->isOpen) Feed(*swipe);
  // Once true it stays true. With the pet at y 2, a thrown food counts from 2.5 downwards.
  if (!IsInHand(Object()) && Object().Position().y <= pet->Position().y + kEdibleHeight) canEat = true;
}

void FeedingSwipe::Feed(const Stroke& swipe) {
  // Heard even when nothing is left or the throw is turned down.
  foodSwipeSource->PlayOneShot(foodSwipeSound);
  if (Remaining() <= 0) return;
  QuanlityCountLabel::instance->ShowQuanlityFood();
  if (!Throw(ForceOf(swipe))) return;
  // Throw has already taken one off the count, so this holds after the last food.
  if (Remaining() <= 0) QuanlityCountLabel::instance->HideQuanlityFood();
  FeedingRepository::Instance->Feeding(this);
}

void FeedingSwipe::Land() {
  if (PetMoveToFood::instance) PetMoveToFood::instance->isPowerUp = true;
  HoldNext();
  Destroy(FindByTag(PlayTag::kToy));
  Object().Get<Rigidbody>()->mass = kLandedMass;
  if (petController) petController->HaveFood(Object());
}

void FeedingSwipe::HoldNext() {
  if (Remaining() > 0) FindOn<SpawnFoodAuto>(PlayObject::kSpawnManager)->SpawnFoodAutoByName();
}

}  // namespace wyldra
