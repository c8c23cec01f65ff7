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
#include "core/popups/PopupTurns.h"
#include "platform/Log.h"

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
  for (bool resent = false;; resent = true) {
    const auto reply = co_await Post<SaveBattleResultResponse>(result.Report());
    // The first failure is told; the sends that follow it do so quietly.
    if (!resent && TellUnanswered(reply, battleId)) {
      co_await WaitToResend();
      continue;
    }
    if (resent && !reply.Check("Save Battle Result Error")) {
      co_await WaitToResend();
      continue;
    }
    Answered(result, *reply, resent);
    co_return;
  }
}

bool SaveResultBattleRepository::TellUnanswered(const Outcome<SaveBattleResultResponse>& reply,
                                                int battleId) {
  if (reply.Check("Save Battle Result Error",
                  IsCurrent(battleId) ? claimStatusPopup : Ref<ClaimStatusPopup>()))
    return false;
  // A match left behind for a newer one leaves the screen alone.
  if (IsCurrent(battleId)) FindOn<BattleSceneManager>(kGameManager)->ShowButtonLeave();
  return true;
}

bool SaveResultBattleRepository::IsCurrent(int battleId) {
  // The player may have tired of waiting and begun another match.
  return battleId == FindOn<CreateBattleRepository>(kGameManager)->reponse.data.battleInfor.id;
}

void SaveResultBattleRepository::Answered(const BattleResult& result, const SaveBattleResultResponse& reply,
                                          bool late) {
  UnsavedBattleResults::Forget(result.battleId);
  const bool isCurrent = IsCurrent(result.battleId);
  BattleSceneManager& sceneManager = *FindOn<BattleSceneManager>(kGameManager);
  if (reply.IsError() && late) {
    // Most often the first report did arrive, and its result was paid then: the wallet shows what it paid.
    Log::Info("Battle " + std::to_string(result.battleId) + " result refused: " + reply.desc);
    UserInforRepository::Instance->GetUserInformation();
    return;
  }
  if (reply.IsError()) {
    // Nothing was paid, so there is neither a victory nor a reward to show.
    if (!isCurrent) return;
    claimStatusPopup->OpenPopUp(reply.desc);
    sceneManager.ShowButtonLeave();
    return;
  }
  CountResult(result.IsWon());
  BattleSummaryRepository::Instance->BattleSumary();
  // The result pays gold and diamonds, and the next scene opens with the stored record, so that must hold
  // them.
  UserInforRepository::Instance->GetUserInformation();
  if (!late) {
    if (!isCurrent) return;
    response = reply;
    return ShowResult(result);
  }
  // Paid after the player was told that it was not: shown when the player is free, unless a newer match has
  // taken the screen, when the hub shows it.
  PopupTurns::OpenWhenFree(*this, [this, result, reply] {
    if (!IsCurrent(result.battleId) || !BattleManager::Instance->IsOver()) {
      LateBattlePayments().Keep({.result = result, .reward = reply.data});
      return;
    }
    response = reply;
    FindOn<BattleSceneManager>(kGameManager)->HideButtonLeave();
    ShowResult(result);
  });
}

void SaveResultBattleRepository::ShowResult(const BattleResult& result) {
  BattleSceneManager& sceneManager = *FindOn<BattleSceneManager>(kGameManager);
  if (FindOn<BattleController>(kGameManager)->isQuit) {
    sceneManager.OpenRoadMapOfMatch();
    sceneManager.CloseItemRewardPanel();
    return;
  }
  result.IsWon() ? sceneManager.OpenPopupVictory() : sceneManager.OpenPopupDefeated();
  if (!TutorialPetLevelUp::IsDone()) tutorialPetLevelUp->OpenNotiPetLevelUp();
}

}  // namespace wyldra
