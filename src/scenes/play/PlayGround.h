#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra::scenes {

/// What items land on, tagged "Ground". Wherever it is made, it settles on the floor that the player sees.
Template Ground();
/// Drops to the ground from where it is made. Turned by -90 degrees, its mouth faces the cameras.
Template Goal();

}  // namespace wyldra::scenes
