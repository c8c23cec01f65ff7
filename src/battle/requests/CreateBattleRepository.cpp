/*
 * Turns the picked team into a request for a battle, and a playable reply into a match.
 * CreateBattle builds the query and CreatNextBattle reuses it; both end in Request, which checks
 * the reply, stores it, shows the two names and schedules CreateBattleDelay. That clears the scene
 * through StartBattle, then hands over to the pet controls and starts the battle tune. After a
 * failed request the last stored reply stays in place and no match is scheduled.
 */
#include "battle/requests/CreateBattleRepository.h"

#include <algorithm>

#include "battle/field/Field.h"
#include "battle/hud/BattlingUIControl.h"
#include "battle/hud/SwapPetControl.h"
#include "battle/match/AIBattleController.h"
#include "battle/match/BattleController.h"
#include "battle/match/BattleManager.h"
#include "battle/panels/AudioControl.h"
#include "battle/panels/BattleSceneManager.h"
#include "battle/panels/StartingBattleControl.h"
#include "battle/panels/TutorialBattle.h"
#include "core/analytics/AnalyticsReporter.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/math/Random.h"

namespace wyldra {
namespace {

constexpr char urlCreateBattle[] = "/Battle/CreateBattle";
// A comma and a space, already percent-encoded: pets 3, 7 and 12 are joined as 3%2C%207%2C%2012.
constexpr char kIdSeparator[] = "%2C%20";
constexpr float kOpponentShownSeconds = 3;
constexpr int kDecidingStreak = 3;
constexpr int kWeakestTeam = 1, kStrongestTeam = 3;

/// How strong an opposing team to ask for. How well the computer plays it is drawn separately.
int LevelOfDifficult(const GamePlayerPrefs& prefs) {
  // Three wins in a row ask for level 3 and three losses for level 1; with shorter streaks the
  // level is drawn.
  if (prefs.GetContinuousWinBattle() >= kDecidingStreak) return kStrongestTeam;
  if (prefs.GetContinuousLostBattle() >= kDecidingStreak) return kWeakestTeam;
  return Random::Between(kWeakestTeam, kStrongestTeam);
}

}  // namespace

void CreateBattleRepository::Start() {
  battleSceneManager = FindByType<BattleSceneManager>();
  aIBattleController = Object().Get<AIBattleController>();
}

void CreateBattleRepository::CreateBattle() {
  AnalyticsReporter::GetInstant().AnalyticsEventButton("Create Battle");
  const std::vector<int>& team = battleSceneManager->petHolderId;
  // The team is indexed below, so its size must be checked first. The event above is reported even
  // when this returns.
  if (std::ssize(team) != BattleManager::MAX_COUNT_PEST_ONE_BATTLE || IsCallApiBattle) return;
  // Set before the routine starts, and cleared in CreateBattleAPI once the request ends, whether
  // or not it succeeded; otherwise one failure would block all later calls.
  IsCallApiBattle = true;
  StartRoutine(CreateBattleAPI(team[0], team[1], team[2], battleSceneManager->selectedTournamentName));
}

Routine CreateBattleRepository::CreateBattleAPI(int petId_1, int petId_2, int petId_3,
                                                std::string battleType) {
  const GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  const std::string ids = std::to_string(petId_1) + kIdSeparator + std::to_string(petId_2) + kIdSeparator +
                          std::to_string(petId_3);
  // Kept for a rematch, which sends this same query: its level and streak stay those of this call.
  urlNextBattle = Query(urlCreateBattle)
                      .Add("petUserIdList", ids)
                      .Add("battleType", battleType)
                      .Add("levelOfDifficult", LevelOfDifficult(prefs))
                      .Add("continuousWinBattle", prefs.GetContinuousWinBattle());
  co_await Request();
  IsCallApiBattle = false;
}

Routine CreateBattleRepository::CreateNextBattleAPI() {
  const bool isOn = co_await Request();
  if (isOn) tutorialBattle->CloseTutChooseTeam();
}

Task<bool> CreateBattleRepository::Request() {
  webRequest = WebRequest();
  const auto reply = co_await Post<CreateBattleReponse>(urlNextBattle);
  if (!reply.Check("error", claimStatusPopup)) co_return false;
  // A refusal gives the server's reason; a reply that cannot be played is the server's fault.
  if (reply->IsError()) {
    claimStatusPopup->OpenPopUp(reply->desc);
    co_return false;
  }
  if (!IsPlayable(*reply)) {
    claimStatusPopup->OpenPopUp(kServerError);
    co_return false;
  }
  // Stored only after all the checks, because SaveResultBattleRepository compares its battle id
  // with the one being saved: from here on an earlier match counts as left behind.
  reponse = *reply;
  battleSceneManager->OpenBattleStarting();
  Invoke(&CreateBattleRepository::CreateBattleDelay, kOpponentShownSeconds);
  startingBattleControl->competitorName->text = reponse.data.competitor.userName;
  startingBattleControl->userName->text = UserInforRepository::Instance->userInfor->userName;
  co_return true;
}

// StartBattle takes the first pet of each team with at(0), which this check makes valid. A team
// larger than needed passes too, but every pet in it must have a model.
bool CreateBattleRepository::IsPlayable(const CreateBattleReponse& reply) const {
  const auto canFight = [this](const std::vector<PetUsers>& team) {
    const auto hasModel = [this](const PetUsers& pet) {
      return static_cast<bool>(aIBattleController->ModelOf(pet));
    };
    return std::ssize(team) >= BattleManager::MAX_COUNT_PEST_ONE_BATTLE &&
           std::ranges::all_of(team, hasModel);
  };
  return canFight(reply.data.petUserList) && canFight(reply.data.petCompetitorList);
}

void CreateBattleRepository::CreateBattleDelay() {
  // Must come first: it destroys the children of the pet holders, and would take away whatever the
  // calls below had put there.
  StartBattle();
  battleSceneManager->CloseBattleStarting();
  swapPetControl->OpenGroupPet();
  battlingUIControl->InstantiateIconPet();
  aIBattleController->SpawnPetCompetitor();
  AudioControl::instance->PlayBGBattleAudio();
  AudioControl::instance->StopBGAudio();
  if (TutorialBattle::IsUnfinished()) tutorialBattle->OpenTutSpawnPet();
}

void CreateBattleRepository::StartBattle() {
  aIBattleController->oneCall = true;
  battleSceneManager->CloseChooseBattlePanel();
  // Has to follow CloseChooseBattlePanel, which opens the pet storage; in the other order the
  // storage would be left open.
  battleSceneManager->ClosePetStorage();
  battleSceneManager->CloseBackGround();
  battleController->isUserSpawnPet = true;
  swapPetControl->isFirstTimeOpen = true;
  BattleManager::Instance->InitStartBattle();

  BattlingUIControl& display = *battlingUIControl;
  display.ShowUserPet(reponse.data.petUserList.at(0));
  display.ShowAIPet(reponse.data.petCompetitorList.at(0));
  display.ResetTextTime();
  isNextBattle = false;
  display.groupSkillUser->SetActive(BattleManager::Instance->IsPowerBattle());
  display.groupSkillAI->SetActive(BattleManager::Instance->IsPowerBattle());

  field::Clear();
  DestroyChildren(swapPetControl->groupPetContent);
  DestroyChildren(display.userPetContent);
  DestroyChildren(display.competitorPetContent);
}

}  // namespace wyldra
