/*
 * Switches the two hints on and off, and records the tutorial as done when the claim hint is
 * closed. Only the swipe hint is timed, by a delayed call from Start.
 */
#include "traps/TutorialSetTrap.h"

#include "core/player/GamePlayerPrefs.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

namespace {

constexpr float kSwipeHintDelaySeconds = 1;

}  // namespace

bool TutorialSetTrap::IsUnfinished() { return GamePlayerPrefs::getInstant().GetToturialPetTrap() <= 0; }

void TutorialSetTrap::Start() {
  if (IsUnfinished()) Invoke(&TutorialSetTrap::OpenTutSwipeRing, kSwipeHintDelaySeconds);
}

void TutorialSetTrap::OpenTutSwipeRing() { tutSwipeRing->SetActive(true); }

void TutorialSetTrap::CloseTutSwipeRing() {
  // After a very quick first throw, the hint would otherwise come late and stay.
  CancelInvoke(&TutorialSetTrap::OpenTutSwipeRing);
  tutSwipeRing->SetActive(false);
}

void TutorialSetTrap::OpenTutClaimTrap() { tutClaimTrap->SetActive(true); }

void TutorialSetTrap::CloseTutClaimTrap() {
  tutClaimTrap->SetActive(false);
  // Closing the swipe hint saves nothing, so a player who leaves between the two hints starts
  // again with the first.
  GamePlayerPrefs::getInstant().SaveToturialPetTrap(1);
}

}  // namespace wyldra
