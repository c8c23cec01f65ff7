/*
 * Keeps a side's count of pets sent and its latest fighter's health, from which the controllers
 * and BattleManager get their totals.
 */
#include "battle/match/BattleSide.h"

#include "battle/field/PetSpeedBattleController.h"
#include "battle/match/BattleManager.h"

namespace wyldra {
namespace {

constexpr Vec3 kShieldDropPoint{0, 5, 0.7f};  // In the pet's own space.

}  // namespace

float BattleSide::GetSumHealth() const {
  // With one pet sent and its health at 40, the sum is 40 plus two full healths.
  const int waiting = std::max(0, BattleManager::MAX_COUNT_PEST_ONE_BATTLE - petsSent);
  return fighterHealth + PetSpeedBattleController::kFullHealth * waiting;
}

bool BattleSide::HasPetsToSend() const { return petsSent < BattleManager::MAX_COUNT_PEST_ONE_BATTLE; }

void BattleSide::ResetSide() {
  petsSent = 0;
  fighterHealth = 0;
  isEndBattle = false;
}

void BattleSide::Enlist(PetSpeedBattleController& fighter) {
  ++petsSent;
  // Read at once, because the callback brings nothing until the health next changes.
  fighterHealth = fighter.health;
  fighter.onHealthChanged.Add(this, [this](float health) { fighterHealth = health; });
}

GameObject& BattleSide::DropShield(const Template& shield, const GameObject& pet) {
  return Instantiate(shield, pet.TransformPoint(kShieldDropPoint), pet.Rotation());
}

}  // namespace wyldra
