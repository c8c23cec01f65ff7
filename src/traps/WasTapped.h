#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra {

/// Whether a touch went down on one of the object's colliders in this frame, with no control in the way.
bool WasTapped(const GameObject& object);

}  // namespace wyldra
