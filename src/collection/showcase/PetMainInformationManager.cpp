/*
 * Slides the panel between its shown and parked positions. The flag turns when a slide begins, not
 * when it ends, so a second press during the slide already reverses it.
 */
#include "collection/showcase/PetMainInformationManager.h"

#include "core/helpers/Motion.h"

namespace wyldra {

void PetMainInformationManager::ButtonInforPetInMain() {
  isOpen ? ClosePetMainInformationCanvas() : OpenPetMainInformationCanvas();
}

void PetMainInformationManager::OpenPetMainInformationCanvas() {
  Motion::SlideIn(PetMainInformationCanvas, kShown);
  isOpen = true;
}

void PetMainInformationManager::ClosePetMainInformationCanvas() {
  Motion::SlideOut(PetMainInformationCanvas, kParked);
  isOpen = false;
}

}  // namespace wyldra
