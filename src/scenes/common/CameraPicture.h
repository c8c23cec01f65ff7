#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra::scenes {

/// What the simulated phone's camera sees: a town square about `standpoint`, there while `camera` is active.
void AddCameraPicture(GameObject& camera, Vec3 standpoint = Vec3(0));

}  // namespace wyldra::scenes
