/*
 * Moves UI pieces by adding a Cycle, which turns the clock into a repeating phase and hands it to
 * a function that poses the object. Sway and Glide share Travel and differ in how the phase
 * becomes distance.
 */
#include "scenes/kit/Motion.h"

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Widget.h"

namespace wyldra::kit {

namespace {

/// A widget, so that it moves only while it is on screen. `pose` gets how far the cycle is, from 0 to 1.
class Cycle : public Widget {
 public:
  Cycle(float cycleSeconds, std::function<void(float)> posing)
      : seconds(cycleSeconds), pose(std::move(posing)) {}

  // At 7.5 seconds a 2-second cycle gives 0.75. The phase comes from the shared clock, so a piece
  // may appear in mid-motion.
  void Arrange() override { pose(static_cast<float>(std::fmod(Time::Now() / seconds, 1))); }

 private:
  float seconds;
  std::function<void(float)> pose;
};

float ThereAndBack(float phase) { return 0.5f - 0.5f * std::cos(2 * kPi * phase); }

GameObject& Travel(GameObject& object, Vec2 reach, float seconds, float (*share)(float)) {
  RectTransform& rect = RectTransform::Of(object);
  // Home is read now, so place the object before calling; later moves are overwritten.
  object.Add<Cycle>(seconds, [&rect, home = rect.anchoredPosition, reach, share](float phase) {
    rect.anchoredPosition = home + reach * share(phase);
  });
  return object;
}

}  // namespace

GameObject& Spin(GameObject& object, float degreesPerSecond) {
  // A speed of 300 gives a turn of 1.2 seconds. Zero has no cycle length and must not be passed.
  object.Add<Cycle>(360 / std::abs(degreesPerSecond), [&object, degreesPerSecond](float phase) {
    object.localRotation = Euler(0, 0, std::copysign(360 * phase, -degreesPerSecond));
  });
  return object;
}

GameObject& Pulse(GameObject& object, float amount) {
  constexpr float kSeconds = 1.2f;
  object.Add<Cycle>(kSeconds, [&object, amount](float phase) {
    object.localScale = Vec3(1 + amount * ThereAndBack(phase));
  });
  return object;
}

GameObject& Sway(GameObject& object, Vec2 reach, float seconds) {
  return Travel(object, reach, seconds, ThereAndBack);
}

GameObject& Glide(GameObject& object, Vec2 reach, float seconds) {
  // Holds still for the first 15% and last 25% of the cycle, so the jump back happens at rest.
  return Travel(object, reach, seconds, [](float phase) { return glm::smoothstep(0.15f, 0.75f, phase); });
}

}  // namespace wyldra::kit
