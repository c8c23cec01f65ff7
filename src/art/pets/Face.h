#pragma once

#include "art/pets/Sculpture.h"

namespace wyldra::art {

// Lays on the eyes in each of their moods, the mouth and the blush.
void AddFace(Sculpture& sculpture);

}  // namespace wyldra::art
