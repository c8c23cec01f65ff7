#pragma once

#include <optional>

namespace wyldra {

/// How well the computer plays. The server is told the number.
enum class Difficulty { Easy, Medium, Hard };

/// How a computer pet's element stands against the player's.
enum class Matchup { Even, Countered, Countering };

/// When one computer pet will use its shield and its power shot.
struct PowerPlan {
  bool useShieldThisPet = false;
  /// It raises the shield below this health of its own.
  int healthForActiveShield = 0;
  bool usePowerThisPet = false;
  /// It fires the power shot below this health of the player's pet.
  int healthAttackPower = 0;
};

/// The computer's draws.
namespace Tactics {

/// What the player's streaks call for; nothing when they leave it to chance.
std::optional<Difficulty> DifficultyForStreaks(int wins, int losses);
Difficulty DrawDifficulty();
/// The z beyond which it notices a shot.
float DrawDodgeLine(Difficulty speedLevel);
float DrawAttackSeconds(Difficulty speedLevel);
/// There is no matchup while a side has no fighter.
PowerPlan DrawPowerPlan(Difficulty powerLevel, std::optional<Matchup> matchup);

}  // namespace Tactics

}  // namespace wyldra
