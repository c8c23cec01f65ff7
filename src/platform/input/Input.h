#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace wyldra {

/// Every touch has one frame of Began and one of Ended, however short it was.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// In screen pixels: 1080 by 1920, origin bottom left.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};
};

/// Two fingers drawing apart or together, gathered over one frame.
struct PinchGesture {
  /// How many times as far apart the fingers are as they were at the last frame: above 1 to zoom in.
  float scale = 1;
  /// Halfway between them, in screen pixels.
  Vec2 centre{0};
};

enum class Key { Text, Backspace, Delete, Left, Right, Home, End, Enter, Escape, SelectAll, V };

/// Typed and pasted characters arrive as Key::Text with their UTF-8 in `text`.
struct KeyPress {
  Key key = Key::Text;
  std::string text;
};

/// Why the camera is not being tracked.
enum class TrackingLoss {
  None,
  Initializing,
  Relocalizing,
  InsufficientLight,
  InsufficientFeatures,
  ExcessiveMotion,
  Unsupported,
  CameraUnavailable,
};

/// What the phone senses in this frame.
namespace Input {

/// The first finger, or the mouse while its primary button is down.
const std::optional<Touch>& FirstTouch();
/// The first touch, if it is in that phase.
std::optional<Touch> FirstTouchIn(TouchPhase phase);
/// Where the first touch or the mouse was last.
Vec2 PointerPosition();
/// Notches of the mouse wheel; away from the player is positive.
float WheelDelta();
/// This frame's pinch, if there was one.
const std::optional<PinchGesture>& Pinch();

const std::vector<KeyPress>& KeyPresses();
bool WasPressed(Key key);

/// In units of gravity.
Vec3 Acceleration();
bool SupportsGyroscope();
Quat GyroAttitude();
TrackingLoss CameraTrackingLoss();
bool IsInternetReachable();

}  // namespace Input

}  // namespace wyldra
