#pragma once

#include "core/Features.h"

namespace wyldra {

class Text;
class TutorialPetLevelUp;

/// The play screen's experience and health labels, on "GameManager".
class HealthAndExpProccess : public StatLabels {
 public:
  Ref<Text> exp, health;
  Ref<TutorialPetLevelUp> tutorialPetLevelUp;

  /// Adds the item in use to the labels' figures and gives them to the pet, ahead of the server; the labels
  /// show them once the item has been had (ShowGains). Changes nothing, and gives false, when a label or the
  /// item holds no number.
  bool ChangeEXPAndHealth();
  /// Brings the labels up to the pet, and points at the level-up when the pet is ready for it.
  void ShowGains();
  void ChangeEXPAndHealthByChangePet() override;
};

}  // namespace wyldra
