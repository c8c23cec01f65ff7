/*
 * Hands the chosen tournament's name to BattleSceneManager, whose copy later becomes the battle
 * type asked of the server.
 */
#include "battle/panels/ButtonInformationController.h"

#include "battle/match/BattleManager.h"
#include "battle/panels/BattleSceneManager.h"

namespace wyldra {

void ButtonInformationController::SelectTournament() {
  BattleSceneManager& battleSceneManager = *FindByType<BattleSceneManager>();
  battleSceneManager.selectedTournamentName = currentTournamentName;
  battleSceneManager.CloseChooseBattlePanel();
  // At most one of the two is shown; a name that matches neither constant hides both.
  battleObject->SetActive(currentTournamentName == kPowerTournament);
  speedObject->SetActive(currentTournamentName == kSpeedTournament);
}

void ButtonInformationController::SetTypeBattle(const std::string& battleType) {
  BattleManager::Instance->TypeBattle = battleType;
}

}  // namespace wyldra
