#pragma once

#include "core/records/BonusDto.h"

namespace wyldra {

/// The result of feeding, playing, a transfer or a level-up.
struct LevelUpDto {
  int currentLevel = 0;  ///< After the action.
  int nextLevel = 0;
  int currentExperience = 0;
  int nextExperience = 0;
  bool result = false;
  BonusDto bonus;
  bool isBonus = false;

  JSON_MEMBERS(currentLevel, nextLevel, currentExperience, nextExperience, result, bonus, isBonus)
};

}  // namespace wyldra
