#pragma once

#include "platform/math/Math.h"

// The clearing has a lane for each trap that may stand. The lanes fan out from the camera, so that traps and
// their timers are side by side on screen however far each was thrown.
namespace wyldra::scenes {

inline constexpr int kLaneCount = 3;

/// The point of the ground at that world z. Lane 0 is the middle one.
Vec3 LanePoint(int lane, float z);
/// The lane that is nearest to a point of the ground.
int LaneOf(Vec3 point);

}  // namespace wyldra::scenes
