/*
 * Makes the pet turn to a toy that is out of the hand, run to it while the toy allows play, and
 * attack on contact. Each Update starts with FindToy, which sets the other habits by the toy known
 * from the last frame and only then looks for the current one. After contact isAttacking holds the
 * run back until the toy is gone or in the hand again.
 */
#include "play/pet/habits/AttackToy.h"

#include "platform/Log.h"
#include "platform/physics/Collider.h"
#include "play/PlayNames.h"
#include "play/items/ToySwipe.h"
#include "play/pet/habits/NewPetAnimation.h"
#include "play/pet/habits/PetLookAtCamera.h"
#include "play/pet/habits/PetMoveToFood.h"

namespace wyldra {

void AttackToy::Update() {
  FindToy();
  if (!toyTrans) return;
  if (!IsInHand(toyTrans)) {
    Own<PetLookAtCamera>().SetEnabled(false);
    TurnToward(Object(), toyTrans->Position());
  }
  const Ref<ToySwipe> toySwipe = toyTrans->Get<ToySwipe>();
  if (toySwipe && toySwipe->canPlay && toySwipe->isRun && !isAttacking) {
    StepToward(Object(), toyTrans->Position(), speed);
    Own<NewPetAnimation>().RunAnimation();
  }
  // When a toy was found, this overrides what FindToy set: the food habit is on only if the toy
  // has no ToySwipe.
  Own<PetMoveToFood>().SetEnabled(!toySwipe);
}

void AttackToy::FindToy() {
  const bool liesLoose = toyTrans && !IsInHand(toyTrans);
  Own<PetMoveToFood>().SetEnabled(!liesLoose);
  if (liesLoose) {
    Own<PetLookAtCamera>().SetEnabled(false);
  } else {
    isAttacking = false;
    ReturnToMarker(speed);
  }
  toyTrans = FindByTag(PlayTag::kToy);
}

void AttackToy::OnTriggerEnter(Collider& other) {
  if (other.Object().tag != PlayTag::kToyToAttack) return;
  Log::Info("The pet attacks a toy");
  isAttacking = true;
  Own<NewPetAnimation>().AttackAnimation();
  // Clears the toy's own run flag too, so the toy found by FindToy has to carry a ToySwipe.
  if (toyTrans) toyTrans->Get<ToySwipe>()->isRun = false;
}

}  // namespace wyldra
