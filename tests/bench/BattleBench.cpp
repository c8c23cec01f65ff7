#include "battle/field/PetSpeedBattleController.h"
#include "battle/match/AIBattleController.h"
#include "battle/match/BattleManager.h"
#include "bench/SceneBenchmark.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/GlobalControl.h"
#include "platform/math/Random.h"
#include "support/BattleSteps.h"

namespace wyldra::test {
namespace {

void SetWinStreak(int wins) {
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  prefs.ResetContinuousLostBattle();
  prefs.ResetContinuousWinBattle();
  prefs.SavContinuousWinBattle(wins);
}

void ReachHardPowerBattle(Sandbox& sandbox) {
  ReachTournamentsWithATeam(sandbox);
  SetWinStreak(2);
  StartMatch(sandbox.player, Tournament::Power);
}

void PlayHalfAMinute(TestPlayer& player) {
  for (int beat = 0; beat < 60; ++beat) PlayBeat(player);
}
BENCHMARK_CAPTURE(SceneFrames, HardPowerBattle, ReachHardPowerBattle, PlayHalfAMinute)->Apply(Once);

void ReachVictoryOrDefeat(Sandbox& sandbox) {
  ReachHardPowerBattle(sandbox);
  PlayMatch(sandbox.player);
}
BENCHMARK_CAPTURE(SceneFrames, RoadMapAndReward, ReachVictoryOrDefeat, OpenReward)->Apply(Once);

/// Both sides shoot all the time, and are healed so that the match lasts until the time is up.
void FullLengthMatchUndrawn(benchmark::State& state) {
  Sandbox sandbox;
  ReachHardPowerBattle(sandbox);
  for (auto _ : state) {
    while (!BattleManager::Instance->IsOver()) {
      for (const auto& fighter : FindAllByType<PetSpeedBattleController>())
        fighter->health = PetSpeedBattleController::kFullHealth;
      PlayBeat(sandbox.player);
    }
  }
}
BENCHMARK(FullLengthMatchUndrawn)->Apply(Once);

/// How often the player of PlayBeat wins, by the level at which the computer dodges and attacks. After a
/// single win that level is drawn at random, and so is the strength of the opposing team.
void BattleWinRate(benchmark::State& state, Tournament tournament) {
  constexpr int kMatches = 90;
  struct Tally {
    const char* level;
    double matches = 0, wins = 0, seconds = 0;
  };
  Tally tallies[] = {{"easy"}, {"medium"}, {"hard"}};
  Sandbox sandbox;
  TestPlayer& player = sandbox.player;
  ReachTournamentsWithATeam(sandbox);
  for (auto _ : state) {
    for (int seed = 0; seed < kMatches; ++seed) {
      SetWinStreak(1);
      // So that no advert comes due.
      GlobalControl::Instance->battleAmountWin = GlobalControl::Instance->battleAmountLost = 0;
      Random::Seed(seed);
      StartMatch(player, tournament);
      PlayMatch(player);
      Tally& tally = tallies[player.Find<AIBattleController>().GetModeBattleSpeed()];
      tally.matches += 1;
      tally.seconds += BattleManager::Instance->TimeBatled;

      OpenReward(player);
      tally.wins += GamePlayerPrefs::getInstant().GetContinuousWinBattle() > 0;
      player.Tap("OK");
    }
  }
  for (const auto& [level, matches, wins, seconds] : tallies) {
    state.counters[level + std::string("_won_percent")] = 100 * wins / matches;
    state.counters[level + std::string("_seconds")] = seconds / matches;
    state.counters[level + std::string("_matches")] = matches;
  }
}
BENCHMARK_CAPTURE(BattleWinRate, Power, Tournament::Power)->Apply(Once);
BENCHMARK_CAPTURE(BattleWinRate, Speed, Tournament::Speed)->Apply(Once);

}  // namespace
}  // namespace wyldra::test
