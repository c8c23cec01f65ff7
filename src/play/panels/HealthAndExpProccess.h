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
  /// Gives the pet the labels' figures again, for gains that were never shown.
  void TakeBackGains();
  /// Brings the labels up to the pet, and points at the level-up when the pet is ready for it.
  void ShowGains();
  void ChangeEXPAndHealthByChangePet() override;

 private:
  bool GivePet(int expGain, int healthGain);
};

}  // namespace wyldra
