/*
 * Picks the hub pointer to show from the player's tutorial flags, so that at most one lesson is
 * next at a time.
 */
#include "collection/MainTutorial.h"

#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"

namespace wyldra {

namespace {

constexpr int kBattleLevel = 5;

// The values index the flags in IsNext, so both must keep the same order.
enum Lesson { kCatching, kPlaying, kTrapping, kBattling };

bool IsNext(Lesson lesson) {
  const GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  const int flags[] = {prefs.GetToturialCatchPet(), prefs.GetToturialPlayWithPet(),
                       prefs.GetToturialPetTrap(), prefs.GetToturialBattle()};
  // Every earlier flag must be 1 and the lesson's own must not be above 0: with flags 1, 1, 0, 0
  // only kTrapping is next.
  return std::all_of(flags, flags + lesson, [](int flag) { return flag == 1; }) && flags[lesson] <= 0;
}

}  // namespace

void MainTutorial::OpenClickPetCap() {
  if (IsNext(kCatching)) clickPetCap->SetActive(true);
}

void MainTutorial::OpenClickPlayWithPet() {
  if (IsNext(kPlaying)) clickPlayWithPet->SetActive(true);
}

void MainTutorial::OpenClickTrap() {
  if (IsNext(kTrapping)) clickTrap->SetActive(true);
}

void MainTutorial::OpenClickBattle() {
  if (IsNext(kBattling) && UserInforRepository::Instance->userInfor->level >= kBattleLevel) {
    clickBattle->SetActive(true);
  }
}

}  // namespace wyldra
