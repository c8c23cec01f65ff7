#pragma once

#include "platform/math/Math.h"

namespace wyldra::scenes {

/// Where things stand in the play scene. Both cameras start at the same spot above a floor at y = 0 and look
/// along +z; an ordinary swipe lands between 3.5 and 8 units ahead.
namespace PlayLayout {
/// Halfway along the terrain camera's pan.
inline constexpr Vec3 kStandpoint{996.5f, 0, 0};
inline constexpr float kEyeHeight = 2.6f;
inline constexpr float kEyePitchDegrees = 17;
/// Units ahead of the camera.
inline constexpr float kComeInDistance = 4.9f;
inline constexpr float kSpawnDistance = 7.2f;
inline constexpr float kGoalDistance = 9.2f;
/// Small enough to keep a wandering pet or monster in view.
inline constexpr float kWanderRadius = 1.4f;
inline constexpr float kPetScale = 1.25f;
}  // namespace PlayLayout

}  // namespace wyldra::scenes
