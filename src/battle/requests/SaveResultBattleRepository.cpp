#include "battle/requests/SaveResultBattleRepository.h"

#include "battle/match/BattleController.h"
#include "battle/match/BattleManager.h"
#include "battle/panels/BattleSceneManager.h"
#include "battle/requests/BattleSummaryRepository.h"
#include "battle/requests/CreateBattleRepository.h"
#include "battle/requests/UnsavedBattleResults.h"
#include "collection/TutorialPetLevelUp.h"
#include "core/Features.h"
#include "core/SceneNames.h"
#include "core/player/GlobalControl.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"

namespace wyldra {
namespace {

constexpr int kWinsPerAdvert = 2;
constexpr int kLossesPerAdvert = 3;

void CountResult(bool won) {
  CountStreaks(won);
  if (won) {
    AutomaticAd::Count(GlobalControl::Instance->battleAmountWin, kWinsPerAdvert);
  } else {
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
  const BattleResult result{.playerId = UserInforRepository::Instance->userInfor->id,
                            .battleId = battleId,
                            .battleStatus = battleStatus,
                            .isOutGame = isOutGame ? 1 : 0,
                            .modeBattle = modeBattle,
                            .sumHealthPetUser = sumHealthPetUser,
                            .sumHealthPetCompetitor = sumHealthPetCompetitor};
  // Kept until the server answers, since the player may leave before it does.
  UnsavedBattleResults::Keep(result);
  const auto reply = co_await Post<SaveBattleResultResponse>(result.Report());

  // The player may have tired of waiting and begun another match, which this reply must leave alone.
  const bool isLate = battleId != FindOn<CreateBattleRepository>(kGameManager)->reponse.data.battleInfor.id;
  BattleSceneManager& sceneManager = *FindOn<BattleSceneManager>(kGameManager);
  // Unanswered, it is sent again from the hub.
  if (!reply.Check("Save Battle Result Error", claimStatusPopup)) {
    if (isLate) co_return;
    // A reply that came but could not be read is told too: the player is not left guessing at the outcome.
    if (!reply.Failed()) claimStatusPopup->OpenPopUp(kServerError);
    sceneManager.ShowButtonLeave();
    co_return;
  }
  UnsavedBattleResults::Forget(battleId);
  if (reply->IsError()) {
    // Nothing was paid, so there is neither a victory nor a reward to show.
    if (isLate) co_return;
    claimStatusPopup->OpenPopUp(reply->desc);
    sceneManager.ShowButtonLeave();
    co_return;
  }
  CountResult(result.IsWon());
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
  result.IsWon() ? sceneManager.OpenPopupVictory() : sceneManager.OpenPopupDefeated();
  if (!TutorialPetLevelUp::IsDone()) tutorialPetLevelUp->OpenNotiPetLevelUp();
}

}  // namespace wyldra
