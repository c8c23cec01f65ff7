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

  /// Adds the item in use to the labels and the pet, ahead of the server. Changes nothing, and gives false,
  /// when a label or the item holds no number.
  bool ChangeEXPAndHealth();
  void ChangeEXPAndHealthByChangePet() override;
};

}  // namespace wyldra
