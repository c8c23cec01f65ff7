/*
 * Runs the hints of a match as a chain: closing one opens the next only if it was still open, so
 * repeated calls do not skip ahead. Only the end of the chain is stored, not the progress within
 * it.
 */
#include "battle/panels/TutorialBattle.h"

#include "battle/match/BattleManager.h"
#include "core/player/GamePlayerPrefs.h"

namespace wyldra {
namespace {

/// Tells whether the hint was open.
bool Close(GameObject& hint) {
  const bool wasOpen = hint.IsActive();
  hint.SetActive(false);
  return wasOpen;
}

}  // namespace

bool TutorialBattle::IsUnfinished() { return GamePlayerPrefs::getInstant().GetToturialBattle() <= 0; }

void TutorialBattle::CloseTutChooseBattleType() {
  Close(tutChooseBattleType);
  // It is still open if the player went back from a full team.
  Close(tutButtonBattle);
  tutChooseTeam->SetActive(IsUnfinished());
}

void TutorialBattle::OpenTutSpawnPet() {
  CloseAllTut();
  Close(tutButtonBattle);
  tutSpawnPet->SetActive(true);
}

void TutorialBattle::CloseTutSpawnPet() {
  if (Close(tutSpawnPet)) tutAvoid->SetActive(true);
}

void TutorialBattle::CloseTutAvoid() {
  if (Close(tutAvoid)) tutAttack->SetActive(true);
}

void TutorialBattle::CloseTutAttack() {
  // In a speed battle the chain stops here with nothing saved, so the tutorial stays unfinished.
  if (Close(tutAttack) && BattleManager::Instance->IsPowerBattle()) tutPow->SetActive(true);
}

void TutorialBattle::CloseTutPow() {
  if (Close(tutPow)) tutActiveShield->SetActive(true);
}

void TutorialBattle::CloseTutActiveShield() {
  if (Close(tutActiveShield)) GamePlayerPrefs::getInstant().SaveToturialBattle(1);
}

void TutorialBattle::CloseAllTut() {
  // Hides them directly, because the methods above would open the next hint, and the last would
  // save the tutorial as finished.
  for (const Ref<GameObject>& hint : {tutSpawnPet, tutAvoid, tutAttack, tutPow, tutActiveShield}) Close(hint);
}

}  // namespace wyldra
