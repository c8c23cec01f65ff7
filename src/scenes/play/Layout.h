#pragma once

#include "platform/math/Math.h"

namespace wyldra::scenes {

/// Where things stand in the play scene. Both cameras start at the same spot above a floor at y = 0 and look
/// along +z; an ordinary swipe lands between 3 and 6.5 units ahead.
namespace PlayLayout {
/// Halfway along the terrain camera's pan.
inline constexpr Vec3 kStandpoint{996.5f, 0, 0};
inline constexpr float kEyeHeight = 2.4f;
inline constexpr float kEyePitchDegrees = 19;
/// Units ahead of the camera.
inline constexpr float kComeInDistance = 4.2f;
inline constexpr float kSpawnDistance = 5.8f;
inline constexpr float kGoalDistance = 7.6f;
/// Small enough to keep a wandering pet or monster in view.
inline constexpr float kWanderRadius = 1.1f;
/// Small enough that a pet which has reached its food or toy stands beside it, not on it.
inline constexpr float kPetScale = 0.85f;
}  // namespace PlayLayout

}  // namespace wyldra::scenes
