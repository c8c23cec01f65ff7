/*
 * Stands in for a handset's sensors and system. Turns and steps are kept as state, from which the
 * input system gets an attitude and an acceleration, while SetPaused moves the game between the
 * front and the background.
 */
#include "desktop/phone/Phone.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/phone/Overlays.h"
#include "platform/Log.h"
#include "platform/audio/AudioOutput.h"

namespace wyldra::desktop {
namespace {

constexpr float kMaxTiltDegrees = 80;

}  // namespace

Phone::Phone(Runtime& runtime) : input(runtime.Get<InputSystem>()), runtime(runtime) {}

void Phone::TouchDown(Vec2 position) {
  if (paused) return SetPaused(false);
  input.TouchDown(position);
}

void Phone::Turn(Vec2 degrees) {
  // To the side the heading wraps, but upwards it stops: 170 + 20 becomes -170, while 70 + 20
  // becomes 80.
  heading = {std::remainder(heading.x + degrees.x, 360.f),
             std::clamp(heading.y + degrees.y, -kMaxTiltDegrees, kMaxTiltDegrees)};
  input.gyroAttitude = Euler(-heading.y, heading.x, 0) * glm::inverse(InputSystem::kSensorToCamera);
}

void Phone::SetPaused(bool value) {
  // A repeated value does nothing, so there is one home screen at most.
  if (std::exchange(paused, value) == value) return;
  Log::Info(paused ? "The phone: home screen" : "The phone: back in the game");
  runtime.Get<AudioOutput>().SetPaused(paused);
  onPaused.Raise(paused);
  if (paused) {
    runtime.SetFocused(false);
    runtime.SetPaused(true);
    homeScreen = ShowHomeScreen();
  } else {
    Destroy(homeScreen);
    runtime.SetPaused(false);
    runtime.SetFocused(true);
  }
}

void Phone::BeginFrame() {
  Turn(turnRate * runtime.time.realDelta);
  // A queued step waits for the current one to end. The max keeps the queue at 0 when only
  // keepWalking asks for steps.
  if (!stride.IsStepping() && (keepWalking || stepsToTake > 0)) {
    stride.Begin();
    stepsToTake = std::max(0, stepsToTake - 1);
  }
  stride.Advance(runtime.time.realDelta);
  const Vec3 gravity = Euler(heading.y, 0, 0) * -kUp;
  input.acceleration = sensedAcceleration.value_or(gravity) * (1 + stride.Jolt());
}

}  // namespace wyldra::desktop
