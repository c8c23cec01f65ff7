/*
 * Compares its pet with the one the computer last fielded, and on the first match lifts the cover
 * and stops checking.
 */
#include "battle/hud/IconPetControl.h"

#include "battle/match/AIBattleController.h"
#include "core/SceneNames.h"

namespace wyldra {

void IconPetControl::Start() { aIBattleController = FindOn<AIBattleController>(kGameManager); }

void IconPetControl::Update() {
  if (isLocked || aIBattleController->namePetSpawned != AIBattleController::Signature(petUsers)) return;
  imgBlock->SetActive(false);
  isLocked = true;
}

}  // namespace wyldra
