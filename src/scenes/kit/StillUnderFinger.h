#pragma once

#include "core/helpers/Motion.h"
#include "platform/scene/GameObject.h"

namespace wyldra::kit {

/// A tap is a finger that comes up on the control that it went down on, and a popup that grows or a sheet
/// that slides in moves its controls out from under the finger. So the piece stands still from when a finger
/// lands on it until the finger lifts: a tap on its button counts however early, and whatever the tap does
/// to the piece is not undone. Then it goes on coming in.
void HoldStillUnderFinger(GameObject& popup);
/// A panel that slides holds still only on its way to `shown`, where it rests while it is open.
void HoldStillUnderFingerWhileSliding(GameObject& panel, Vec2 shown = Motion::kOnScreen);

}  // namespace wyldra::kit
