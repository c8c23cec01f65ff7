#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

class AIBattleController;
class AudioSource;
class BattleController;
class BattlingUIControl;

/// The kinds of match. Only a power battle has power shots and shields.
inline constexpr char kBattlePower[] = "BattlePower";
inline constexpr char kBattleSpeed[] = "BattleSpeed";
/// How a match ended for the player.
inline constexpr char kWon[] = "Won";
inline constexpr char kLost[] = "Lost";

/// Runs a match's clock, and acts on its first end: a side out of pets, the time up, or the player leaving.
class BattleManager : public Component {
 public:
  enum class State { Waiting, Battling, FinishBattle };

  static constexpr float MAX_TIME_BATTLE = 300;  // Seconds.
  static constexpr int MAX_COUNT_PEST_ONE_BATTLE = 3;
  static inline Ref<BattleManager> Instance;

  Ref<AudioSource> audioLost, audioWon;
  Ref<BattlingUIControl> battlingUIControl;
  std::string TypeBattle;
  /// Seconds since the player's first pet entered.
  float TimeBatled = 0;
  State state = State::Waiting;

  bool IsPowerBattle() const { return TypeBattle == kBattlePower; }
  bool IsSpeedBattle() const { return TypeBattle == kBattleSpeed; }
  bool IsOver() const { return state == State::FinishBattle; }

  void InitStartBattle();
  void StartBattle();
  /// Stops the computer and reports the result.
  void FinishBattle(const std::string& battleStatus, bool isOutGame, int modeBattle, float sumHealthPetUser,
                    float sumHealthPetCompetitor);
  /// The side with more health left wins; a tie goes to the player.
  void BattleOverTime();
  void AILost() { Decide(true); }
  void UserLost() { Decide(false); }
  /// Gives the match up as lost.
  void Quit();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Decide(bool playerWon);
  void End(const std::string& battleStatus, bool isOutGame);
  /// The computer's difficulty in this kind of match.
  std::optional<int> ModeBattle() const;

  Ref<BattleController> battleController;
  Ref<AIBattleController> aIBattleController;
};

}  // namespace wyldra
