#include "catching/encounter/Pedometer.h"

#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace wyldra {
namespace {

/// Above the average, in units of gravity: a step begins at the high limit and ends at the low one.
constexpr float lowLimit = 0.005f;
constexpr float highLimit = 0.1f;
/// Per second: how fast the current and the average acceleration follow the sensor.
constexpr float filterHigh = 20;
constexpr float filterLow = 0.1f;

float Reading() { return glm::length(Input::Acceleration()); }

void FollowReading(float& value, float rate) {
  value += (Reading() - value) * std::clamp(Time::DeltaTime() * rate, 0.f, 1.f);
}

}  // namespace

void Pedometer::Awake() { averageAcceleration = Reading(); }

void Pedometer::FixedUpdate() {
  FollowReading(currentAcceleration, filterHigh);
  FollowReading(averageAcceleration, filterLow);
  const float rise = currentAcceleration - averageAcceleration;
  if (stateHigh) {
    stateHigh = rise >= lowLimit;
  } else if (rise > highLimit) {
    stateHigh = true;
    ++steps;
  }
}

}  // namespace wyldra
