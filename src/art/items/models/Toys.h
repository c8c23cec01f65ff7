#pragma once

#include "art/modelling/Shape.h"

namespace wyldra::art {

// Nearly white, for its material to colour. Its middle is the origin, and the string hangs below.
Shape Balloon();
Shape TeddyBear();
Shape Baseball();
Shape Beachball();
Shape TableTennisBall();
// The ball with its bat, for the item's picture.
Shape TableTennisSet();
Shape Goal();

}  // namespace wyldra::art
