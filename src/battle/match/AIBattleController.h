#pragma once

#include <string>
#include <vector>

#include "battle/match/BattleSide.h"
#include "battle/match/Tactics.h"

namespace wyldra {

class AIPetSpeedBattleController;
class AudioSource;
struct PetUsers;

/// The computer's side. It fields the opposing pets in turn, attacks the player's lane to a rhythm, dodges,
/// and in a power battle shields a weak pet of its own and finishes off a weak one of the player's.
class AIBattleController : public BattleSide {
 public:
  /// Named by PetModelName, after the elements, and "Power" + element.
  std::vector<Template> petModel, skillPrefabs, skillPowerPrefabs;
  Template aiShield, healthBar;
  /// Shown at the hard level.
  Ref<GameObject> leaves;
  Ref<AudioSource> audioSourceAIDead;

  Ref<GameObject> aiPet;
  Ref<AIPetSpeedBattleController> aiPettBallte;
  Ref<PetSpeedBattleController> userPettBallte;
  /// The Signature of the pet fielded last.
  std::string namePetSpawned;
  /// The next pet may be called for.
  bool oneCall = false;

  /// What the team icons know a pet by.
  static std::string Signature(const PetUsers& pet);
  /// Empty when there is no model for the pet.
  const Template& ModelOf(const PetUsers& pet) const;
  /// Stands a copy of the model where the computer's pets enter.
  static GameObject& PlacePet(const Template& model);

  void InitStartBattle();
  void SpawnPetCompetitor();
  void EndBattle() override;
  int GetModeBattleSpeed() const { return static_cast<int>(attackSpeedMode); }
  int GetModeBattlePower() const { return static_cast<int>(attackPowerMode); }

  void Start() override;
  void Update() override;

 private:
  void GenareteAttackSpeedMode();
  void GenareteAttackPowerMode();
  void GenareteSpeedDedge();
  void GenareteParamForSpeedMode();
  void GenareteParamForPowerMode();
  void InstantiateHealthBar(float offsetY);
  void SpawnAIDelay();

  void ReactSystem();
  /// These two tell whether they have used the turn.
  bool CheckAndShield();
  bool CheckAndAttack();
  void Dodge();
  void ActiveUserShield();
  void DestroyShield();
  void ShowCounters();

  Difficulty attackSpeedMode = Difficulty::Easy;
  Difficulty attackPowerMode = Difficulty::Easy;
  PowerPlan plan;
  /// Seconds between attacks, and since the last.
  float timeWaitingTactic = 0;
  float timeWaitingAttack = 0;
  float distanceDedge = 0;
  int counterUpdate = 0;
  int countShieldUse = 0;
  int countPowerUse = 0;
  int competitorShieldCount = kShieldsAndPowerShots;
  int competitorPowerCount = kShieldsAndPowerShots;
  Ref<GameObject> aiShieldClone;
  bool isShieldUsing = false;
};

}  // namespace wyldra
