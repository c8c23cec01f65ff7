#pragma once

#include "battle/field/PetSpeedBattleController.h"

namespace wyldra::scenes {

/// Turns the model of the player's fighter, which would otherwise be seen only from behind: a little towards
/// the middle while it fights, and round to the player while it rests. The fighter itself does not turn.
class Stance : public Component {
 public:
  Ref<PetSpeedBattleController> fighter;

  void LateUpdate() override {
    if (!fighter->IsEnabled()) return;
    const bool isWaiting = fighter->State() == FighterState::Waiting;
    hasFought = hasFought || !isWaiting;
    const bool isResting = isWaiting && (!hasFought || fighter->TimeProcessed() > kRestSeconds);
    const float inwards = Object().Position().x < 0 ? 1 : -1;
    const float goal = inwards * (isResting ? kRestingDegrees : kFightingDegrees);
    degrees = glm::mix(degrees, goal, std::min(1.f, kTurnsPerSecond * Time::DeltaTime()));
    Object().localRotation = Euler(0, degrees, 0);
  }

 private:
  static constexpr float kFightingDegrees = 62;
  static constexpr float kRestingDegrees = 140;
  static constexpr float kRestSeconds = 1;
  static constexpr float kTurnsPerSecond = 14;

  float degrees = kRestingDegrees;
  bool hasFought = false;
};

}  // namespace wyldra::scenes
