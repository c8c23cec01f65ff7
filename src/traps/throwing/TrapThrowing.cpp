/*
 * Carries a trap from the hand to the ground. While it is in hand, Update turns taps into tapEvent
 * and swipes into AddForceTrap, which hands the body over to physics and ends all input for it.
 * Touching the ground then asks the scene to spawn the placed trap.
 */
#include "traps/throwing/TrapThrowing.h"

#include "core/SceneNames.h"
#include "core/player/GlobalControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "traps/TrapSceneController.h"
#include "traps/TutorialSetTrap.h"
#include "traps/WasTapped.h"

namespace wyldra {

void TrapThrowing::Start() {
  // A kinematic body ignores gravity and forces, so the trap stays in hand until AddForceTrap
  // clears this.
  rb->isKinematic = true;
  trapSceneController = FindByType<TrapSceneController>();
  tutorialSetTrap = FindByType<TutorialSetTrap>();
}

// trapName must be a kind that the scene supplies, since SupplyOf gives null for other names.
TrapSupply& TrapThrowing::Supply() const { return *trapSceneController->SupplyOf(trapName); }

void TrapThrowing::Update() {
  if (!canInteracted) return;
  if (WasTapped(Object())) tapEvent.Raise();

  const std::optional<Stroke> swipe = swipes.Poll();
  if (!swipe || Ui::IsTouchOnUi() || trapSceneController->isTouchOnTrap) return;
  if (!trapSceneController->HasRoomForTrap()) return;
  trapThrowSource->PlayOneShot(trapThrowSound);
  // A trap polls swipes for itself, so only one of the selected kind may fly.
  if (trapName != trapSceneController->trapName) return;
  lastSwipe = *swipe;
  AddForceTrap(lastSwipe.Length(), Supply().TrapCountText->text);
}

void TrapThrowing::TrapTouched() {
  trapSceneController->trapName = trapName;
  if (Supply().trapNumClient != 0) return;
  GlobalControl::Instance->isBuyTraps = true;
  Scenes::Load(kLoadingScene);
}

void TrapThrowing::AddForceTrap(float dis, const std::string& count) {
  // A swipe of exactly the shortest length is still too short, and a label that is not a number
  // counts as 0.
  if (dis <= Stroke::kShortestThrowPixels || Culture::ParseInt(count).value_or(0) <= 0) return;
  Object().localScale *= kThrownScale;
  canInteracted = false;
  // This must come before the force, which a kinematic body would ignore.
  rb->isKinematic = false;
  // The forward push grows as the swipe gets quicker: with throwForceInZ at 50, a swipe of 0.25
  // seconds gives 200 newtons.
  rb->AddRelativeForce({-throwForceInXandY * lastSwipe.Direction(), throwForceInZ / lastSwipe.seconds});
  Object().Detach();
  // The count drops at the throw and not at the landing, so a throw that sets nothing has to have
  // it restored.
  trapSceneController->ChangeLocalCount(Supply(), -1);
  if (TutorialSetTrap::IsUnfinished()) tutorialSetTrap->CloseTutSwipeRing();
}

void TrapThrowing::OnTriggerEnter(Collider& other) {
  if (other.Object().tag != kGroundTag) return;
  // The claim tutorial waits for the server's word that the trap is set.
  trapSceneController->TrapSpawn(trapName, Vec3(0));
}

}  // namespace wyldra
