#pragma once

#include <deque>

#include "platform/input/Input.h"
#include "platform/scene/System.h"

namespace wyldra {

/// Where the phone, real or simulated, hands in what it senses. Input reads it a frame at a time.
class InputSystem : public System {
 public:
  /// The gyroscope's attitude times this is the camera's rotation: their frames are half a turn about z
  /// apart.
  static constexpr Quat kSensorToCamera{0, 0, 0, 1};

  void TouchDown(Vec2 position) { touchQueue.push_back({TouchPhase::Began, position}); }
  void TouchMove(Vec2 position) { touchQueue.push_back({TouchPhase::Moved, position}); }
  void TouchUp(Vec2 position) { touchQueue.push_back({TouchPhase::Ended, position}); }
  void TurnWheel(float notches) { wheelQueue += notches; }
  /// Pinches within a frame make one, at the last centre.
  void Pinch(float scale, Vec2 centre) {
    pinchQueue = PinchGesture{pinchQueue.value_or(PinchGesture{}).scale * scale, centre};
  }
  void Press(KeyPress press) { keyQueue.push_back(std::move(press)); }

  Vec3 acceleration{0, -1, 0};
  bool supportsGyroscope = true;
  /// A phone held level.
  Quat gyroAttitude{0, 0, 0, -1};
  TrackingLoss trackingLoss = TrackingLoss::None;
  bool internetReachable = true;

  void BeginFrame() override;

  struct {
    std::optional<Touch> touch;
    Vec2 pointer{0};
    float wheel = 0;
    std::optional<PinchGesture> pinch;
    std::vector<KeyPress> keys;
  } frame;

 private:
  void AdvanceTouch();

  std::deque<Touch> touchQueue;
  std::vector<KeyPress> keyQueue;
  float wheelQueue = 0;
  std::optional<PinchGesture> pinchQueue;
};

}  // namespace wyldra
