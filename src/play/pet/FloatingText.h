#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

/// Shows texts that float up from the pet: the gains of the item in use one after another, a goal or a
/// level-up.
class FloatingText : public Component {
 public:
  /// Positions in `floatingText`.
  enum Kind { kPower, kSpeed, kHeight, kWeight, kHealth, kExperience, kLevelUp, kGoal, kKindCount };

  std::array<Template, kKindCount> floatingText;

  /// Starts the chain of gains after that many seconds.
  void InstantiateFloating(float timeDelay) { Invoke(&FloatingText::PowerFloating, timeDelay); }
  /// Drops a chain that has not begun.
  void CancelFloating() { CancelInvoke(&FloatingText::PowerFloating); }
  void GoalFloating() { Show(kGoal, Object().Rotation()); }
  void LevelUpFloating() { Show(kLevelUp, Euler(0, 180, 0)); }
  void LevelFloatingTextInvoke();

  void Update() override;

 private:
  void PowerFloating();
  void SpeedFloating();
  void HieghtFloating();
  void WieghFloating();
  void HealthFloating();
  void ExpFloating();
  void ShowGain(Kind kind, const std::string& gain, void (FloatingText::*next)());
  void Show(Kind kind, Quat rotation);
};

}  // namespace wyldra
