#pragma once

#include "platform/scene/GameObject.h"
#include "traps/TrapKind.h"

namespace wyldra::scenes {

/// How far in front of the camera a trap is held.
inline constexpr float kHandDepth = 3.2f;

/// A trap to hold under the main camera. It stands on `foot`, and is tapped within `card`, both in screen
/// pixels.
Template Throwable(const TrapKind& kind, Vec2 foot, Rect card);

}  // namespace wyldra::scenes
