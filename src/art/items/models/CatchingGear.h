#pragma once

#include "art/modelling/Shape.h"

namespace wyldra::art {

enum class TrapKind { Normal, Super, Flash };

Shape CatchRing();
Shape Incense();
Shape SuperIncense();
// Shut for throwing.
Shape ShutTrap(TrapKind kind);
// Set on a patch of straw, its door up and bait inside.
Shape SetTrap(TrapKind kind);

}  // namespace wyldra::art
