#include "battle/requests/SaveResultBattleRepository.h"

#include "battle/match/BattleController.h"
#include "battle/match/BattleManager.h"
#include "battle/panels/BattleSceneManager.h"
#include "battle/requests/BattleSummaryRepository.h"
#include "battle/requests/CreateBattleRepository.h"
#include "collection/TutorialPetLevelUp.h"
#include "core/Features.h"
#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/GlobalControl.h"
#include "core/player/UserInforRepository.h"

namespace wyldra {
namespace {

constexpr char urlSaveResultBattle[] = "/Battle/SaveResultBattle";
constexpr int kWinsPerAdvert = 2;
constexpr int kLossesPerAdvert = 3;

void CountResult(bool won) {
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  if (won) {
    prefs.SavContinuousWinBattle(1);
    prefs.ResetContinuousLostBattle();
    AutomaticAd::Count(GlobalControl::Instance->battleAmountWin, kWinsPerAdvert);
  } else {
    prefs.SavContinuousLostBattle(1);
    prefs.ResetContinuousWinBattle();
    AutomaticAd::Count(GlobalControl::Instance->battleAmountLost, kLossesPerAdvert);
  }
}

}  // namespace

void SaveResultBattleRepository::SaveResultBattle(int battleId, const std::string& battleStatus,
                                                  bool isOutGame, int modeBattle, float sumHealthPetUser,
                                                  float sumHealthPetCompetitor) {
  StartRoutine(SaveResultBattleAPI(battleId, battleStatus, isOutGame, modeBattle, sumHealthPetUser,
                                   sumHealthPetCompetitor));
}

Routine SaveResultBattleRepository::SaveResultBattleAPI(int battleId, std::string battleStatus,
                                                        bool isOutGame, int modeBattle,
                                                        float sumHealthPetUser,
                                                        float sumHealthPetCompetitor) {
  const int playerId = UserInforRepository::Instance->userInfor->id;
  const auto reply =
      co_await Post<SaveBattleResultResponse>(Query(urlSaveResultBattle)
                                                  .Add("battleId", battleId)
                                                  .Add("battleStatus", battleStatus)
                                                  .Add("isOutGame", isOutGame)
                                                  .Sign("checksum", battleId, battleStatus, playerId)
                                                  .Add("modeBattle", modeBattle)
                                                  .Add("sumHealthPetUser", sumHealthPetUser)
                                                  .Add("sumHealthPetCompetitor", sumHealthPetCompetitor));
  const bool won = battleStatus == kWon;
  if (!reply.Failed()) CountResult(won);

  // The player may have tired of waiting and begun another match, which this reply must leave alone.
  const bool isLate = battleId != FindOn<CreateBattleRepository>(kGameManager)->reponse.data.battleInfor.id;
  BattleSceneManager& sceneManager = *FindOn<BattleSceneManager>(kGameManager);
  if (!reply.Check("Save Battle Result Error", claimStatusPopup)) {
    if (!isLate) sceneManager.ShowButtonLeave();
    co_return;
  }
  response = *reply;
  BattleSummaryRepository::Instance->BattleSumary();
  // The result pays gold and diamonds, and the next scene opens with the stored record, so that must hold
  // them.
  UserInforRepository::Instance->GetUserInformation();
  if (isLate) co_return;

  if (FindOn<BattleController>(kGameManager)->isQuit) {
    sceneManager.OpenRoadMapOfMatch();
    sceneManager.CloseItemRewardPanel();
    co_return;
  }
  won ? sceneManager.OpenPopupVictory() : sceneManager.OpenPopupDefeated();
  if (!TutorialPetLevelUp::IsDone()) tutorialPetLevelUp->OpenNotiPetLevelUp();
}

}  // namespace wyldra
