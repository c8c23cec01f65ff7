/*
 * Draws the computer's choices from tables: a difficulty from the player's streaks or by chance, a
 * dodge line and attack interval from that level's Pace, and a skill plan from level and matchup.
 */
#include "battle/match/Tactics.h"

#include "platform/math/Random.h"

namespace wyldra {
namespace {

constexpr int kDecidingStreak = 2;

// A lower dodge line widens the stretch in which shots are noticed: Hard's 4 to 8 against Easy's
// 14 to 16.
struct Pace {
  int nearestDodgeLine, furthestDodgeLine;
  float shortestAttackSeconds, longestAttackSeconds;
};
// By Difficulty.
constexpr Pace kPaces[] = {{14, 16, 2.5f, 4}, {10, 13, 1, 2.2f}, {4, 8, 0.25f, 0.35f}};

/// How likely a pet is to use a skill, and the range of the health at which it does.
struct Urge {
  int percent, lowestHealth, highestHealth;

  // The draw lies between 1 and 99, so 0 percent never passes and 100 always does.
  bool DrawUse() const { return Random::Between(1, 99) < percent; }
  int DrawHealth() const { return Random::Between(lowestHealth, highestHealth); }
};
struct Temper {
  Urge shield, power;
};
struct MatchedTemper {
  Difficulty level;
  Matchup matchup;
  Temper temper;
};

constexpr Urge kNever{0, 0, 0};
constexpr Temper kWithoutOpponent{{70, 15, 59}, {70, 10, 59}};
constexpr Temper kUsual{{70, 15, 34}, {70, 30, 49}};
constexpr MatchedTemper kMatchedTempers[] = {
    {Difficulty::Hard, Matchup::Countered, {{100, 20, 59}, kNever}},
    {Difficulty::Hard, Matchup::Countering, {kNever, {100, 50, 79}}},
    {Difficulty::Medium, Matchup::Countered, {{100, 20, 59}, {50, 30, 49}}},
    {Difficulty::Medium, Matchup::Countering, {{50, 15, 34}, {100, 50, 79}}},
};

const Pace& PaceOf(Difficulty level) { return kPaces[static_cast<int>(level)]; }

const Temper& TemperOf(Difficulty level, std::optional<Matchup> matchup) {
  if (!matchup) return kWithoutOpponent;
  for (const MatchedTemper& row : kMatchedTempers) {
    if (row.level == level && row.matchup == *matchup) return row.temper;
  }
  // Easy, and Even at any level, have no row and end here.
  return kUsual;
}

}  // namespace

std::optional<Difficulty> Tactics::DifficultyForStreaks(int wins, int losses) {
  // Losses are tested first. One win and no loss settles nothing; two losses give Easy.
  if (losses >= kDecidingStreak) return Difficulty::Easy;
  if (wins >= kDecidingStreak) return Difficulty::Hard;
  return std::nullopt;
}

// The number drawn is both a Difficulty and a row of kPaces, so the two must keep the same order
// and length.
Difficulty Tactics::DrawDifficulty() { return static_cast<Difficulty>(Random::Index(std::size(kPaces))); }

float Tactics::DrawDodgeLine(Difficulty speedLevel) {
  const Pace& pace = PaceOf(speedLevel);
  return Random::Between(pace.nearestDodgeLine, pace.furthestDodgeLine);
}

float Tactics::DrawAttackSeconds(Difficulty speedLevel) {
  const Pace& pace = PaceOf(speedLevel);
  return Random::Real(pace.shortestAttackSeconds, pace.longestAttackSeconds);
}

PowerPlan Tactics::DrawPowerPlan(Difficulty powerLevel, std::optional<Matchup> matchup) {
  const auto& [shield, power] = TemperOf(powerLevel, matchup);
  return {shield.DrawUse(), shield.DrawHealth(), power.DrawUse(), power.DrawHealth()};
}

}  // namespace wyldra
