#pragma once

#include "battle/field/PetSpeedBattleController.h"
#include "battle/field/SoundBattle.h"

namespace wyldra {

/// The computer's fighter: at the far end, slower on its feet, and given its shots by its side.
class AIPetSpeedBattleController : public PetSpeedBattleController {
 public:
  Ref<AudioSource> aiHitAudio;

  AIPetSpeedBattleController() {
    isUserPet = false;
    speedMove = kSpeedMove;
    std::swap(ownLine, competitorLine);
  }

  void Start() override {
    audioAttack = soundBattle->aiAttack;
    audioHit = aiHitAudio;
  }

 private:
  static constexpr float kSpeedMove = 6;
};

}  // namespace wyldra
