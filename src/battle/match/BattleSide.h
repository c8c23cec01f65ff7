#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class BattlingUIControl;
class PetSpeedBattleController;

/// What the player's side and the computer's have in common.
class BattleSide : public Component {
 public:
  /// Of each, in one match.
  static constexpr int kShieldsAndPowerShots = 2;

  Ref<BattlingUIControl> battlingUIControl;

  /// The health of the fighter on the field, or of the last to fall, and full health for each pet to come.
  float GetSumHealth() const;
  bool HasPetsToSend() const;
  virtual void EndBattle() { isEndBattle = true; }

 protected:
  void ResetSide();
  /// Counts a pet as sent, and follows its health.
  void Enlist(PetSpeedBattleController& fighter);
  /// Drops a shield from above, just in front of the pet.
  static GameObject& DropShield(const Template& shield, const GameObject& pet);

  int petsSent = 0;
  bool isEndBattle = false;

 private:
  // Kept here because it still counts once the fighter's object is gone.
  float fighterHealth = 0;
};

}  // namespace wyldra
