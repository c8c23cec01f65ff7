#pragma once

#include "platform/math/Math.h"

namespace wyldra::scenes {

/// The world and its camera, the ground that traps land on, and what keeps them in view and apart.
void BuildClearing();

/// Where the trap with that position in the list of an earlier visit stands.
Vec3 SpawnPoint(int index);

}  // namespace wyldra::scenes
