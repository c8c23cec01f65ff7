/*
 * Shows and hides the tutorial's objects step by step. CheckLevelUp opens the first pointer,
 * CloseTutInfor swaps it for the second, and CloseTutLevelUp hides that one. Once the saved flag
 * is set, CheckLevelUp and OpenTutConfirm do nothing; the notice after a battle doesn't look at
 * it.
 */
#include "collection/TutorialPetLevelUp.h"

#include <utility>

#include "core/player/GamePlayerPrefs.h"

namespace wyldra {

bool TutorialPetLevelUp::IsDone() { return GamePlayerPrefs::getInstant().GetToturialPetLevelUp() > 0; }

void TutorialPetLevelUp::Finish() {
  if (!IsDone()) GamePlayerPrefs::getInstant().SaveToturialPetLevelUp(1);
}

void TutorialPetLevelUp::CheckLevelUp(int expNeed, int expCurrent) {
  // Equality counts as enough: with 100 needed, 99 opens nothing and 100 does.
  if (expCurrent < expNeed || IsDone()) return;
  tutInfor->SetActive(true);
  isOpenTutInfor = true;
}

void TutorialPetLevelUp::CloseTutInfor() {
  // Clearing the flag while testing it makes a repeated close do nothing, so the second pointer
  // can't appear without the first.
  if (!std::exchange(isOpenTutInfor, false)) return;
  tutInfor->SetActive(false);
  tutLevelup->SetActive(true);
  isOpenTutLevelUp = true;
}

void TutorialPetLevelUp::CloseTutLevelUp() {
  if (std::exchange(isOpenTutLevelUp, false)) tutLevelup->SetActive(false);
}

void TutorialPetLevelUp::OpenTutConfirm() {
  if (IsDone()) return;
  isOpenTutConfirm = true;
  tutConfirm->SetActive(true);
}

void TutorialPetLevelUp::CloseTutConfirm() {
  if (isOpenTutConfirm) tutConfirm->SetActive(false);
}

void TutorialPetLevelUp::OpenNotiPetLevelUp() {
  if (!std::exchange(isOver, true)) tutNotificationAffterBattle->SetActive(true);
}

void TutorialPetLevelUp::CloseNotiPetLevelUp() { tutNotificationAffterBattle->SetActive(false); }

}  // namespace wyldra
