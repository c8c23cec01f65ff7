#pragma once

#include "catching/encounter/PetCatchController.h"

namespace wyldra::scenes {

/// An arrow at the screen's edge that points to the wild pet while it is out of view, and says how to turn.
void BuildPetPointer(GameObject& canvas, PetCatchController& catcher);

}  // namespace wyldra::scenes
