/*
 * Opens the walking lesson at the start if the tutorial is unfinished, and refreshes the step
 * count from the pedometer every frame, lesson or not.
 */
#include "catching/panels/ToturialCatchingPet.h"

#include "catching/CatchTutorial.h"
#include "catching/encounter/Pedometer.h"
#include "platform/ui/Text.h"

namespace wyldra {

void ToturialCatchingPet::Start() {
  if (CatchTutorial::IsUnfinished()) OpenPopupTutWalk();
}

void ToturialCatchingPet::Update() { step->text = "Step : " + std::to_string(pedometer->steps); }

void ToturialCatchingPet::ShowWalk(bool shown) {
  popupTutorialWalk->SetActive(shown);
  modelWalk->SetActive(shown);
}

}  // namespace wyldra
