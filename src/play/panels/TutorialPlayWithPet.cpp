#include "play/panels/TutorialPlayWithPet.h"

#include "core/player/GamePlayerPrefs.h"

namespace wyldra {
namespace {

constexpr float kFirstHintSeconds = 1;

}  // namespace

bool TutorialPlayWithPet::IsDone() { return GamePlayerPrefs::getInstant().GetToturialPlayWithPet() >= 1; }

void TutorialPlayWithPet::Start() {
  if (!IsDone()) Invoke(&TutorialPlayWithPet::ShowTutOpenListFood, kFirstHintSeconds);
}

void TutorialPlayWithPet::HideTutOpenListFood() {
  if (!popupTutChooseFood->IsActive()) return;
  popupTutChooseFood->SetActive(false);
  popupTutSpawnFood->SetActive(true);
}

void TutorialPlayWithPet::CloseTutSpawnFood() { popupTutSpawnFood->SetActive(false); }

void TutorialPlayWithPet::OpenTutSwipeFoodToy() {
  // A player who took a toy instead has gone past the first hint, which would otherwise outlast the tutorial.
  CancelInvoke(&TutorialPlayWithPet::ShowTutOpenListFood);
  popupTutChooseFood->SetActive(false);
  popupTutSwipeFoodToy->SetActive(true);
}

void TutorialPlayWithPet::CloseTutSwipeFoodToy() { popupTutSwipeFoodToy->SetActive(false); }

void TutorialPlayWithPet::Finish() {
  if (!IsDone()) GamePlayerPrefs::getInstant().SaveToturialPlayWithPet(1);
}

}  // namespace wyldra
