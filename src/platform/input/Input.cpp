/*
 * Answers questions about input from the current runtime's InputSystem. Touch, pointer, wheel,
 * pinch and keys come from the snapshot that BeginFrame last made, while the sensor and status
 * values are read directly from the system's fields.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/scene/Runtime.h"

namespace wyldra::Input {

namespace {
const InputSystem& State() { return Runtime::Current().Get<InputSystem>(); }
}  // namespace

// The reference leads into the snapshot, so the next BeginFrame changes what it shows; copy the
// touch to keep it.
const std::optional<Touch>& FirstTouch() { return State().frame.touch; }

std::optional<Touch> FirstTouchIn(TouchPhase phase) {
  const std::optional<Touch>& touch = FirstTouch();
  return touch && touch->phase == phase ? touch : std::nullopt;
}

Vec2 PointerPosition() { return State().frame.pointer; }
float WheelDelta() { return State().frame.wheel; }
const std::optional<PinchGesture>& Pinch() { return State().frame.pinch; }
const std::vector<KeyPress>& KeyPresses() { return State().frame.keys; }
bool WasPressed(Key key) { return std::ranges::count(KeyPresses(), key, &KeyPress::key) > 0; }
Vec3 Acceleration() { return State().acceleration; }
bool SupportsGyroscope() { return State().supportsGyroscope; }
Quat GyroAttitude() { return State().gyroAttitude; }
TrackingLoss CameraTrackingLoss() { return State().trackingLoss; }
bool IsInternetReachable() { return State().internetReachable; }

}  // namespace wyldra::Input
