#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra {

/// Whether a touch went down on a collider of the object or of a child in this frame, with no control in the
/// way.
bool WasTapped(const GameObject& object);

}  // namespace wyldra
