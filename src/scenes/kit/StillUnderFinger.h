#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra::kit {

/// A tap is a finger that comes up on the control that it went down on, and a popup that grows or a sheet
/// that slides in moves its controls out from under the finger. So the piece stands still from when a finger
/// lands on it until the finger lifts: a tap on its button counts however early, and whatever the tap does
/// to the piece is not undone. Then it goes on coming in.
void HoldStillUnderFinger(GameObject& popup);
void HoldStillUnderFingerWhileSliding(GameObject& sheet);

}  // namespace wyldra::kit
