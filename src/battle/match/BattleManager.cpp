/*
 * Takes a match from Waiting through Battling to FinishBattle. The clock, the two sides' defeat
 * events and Quit all lead to End, which closes the state, stops the music and has the status,
 * difficulty and both health sums saved. IsOver lets the first of them count and turns away the
 * rest.
 */
#include "battle/match/BattleManager.h"

#include "battle/hud/BattlingUIControl.h"
#include "battle/match/AIBattleController.h"
#include "battle/match/BattleController.h"
#include "battle/match/BattleEvents.h"
#include "battle/panels/AudioControl.h"
#include "battle/requests/CreateBattleRepository.h"
#include "battle/requests/SaveResultBattleRepository.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"

namespace wyldra {

void BattleManager::Awake() {
  Instance = this;
  battleController = Object().Get<BattleController>();
  aIBattleController = Object().Get<AIBattleController>();
}

void BattleManager::Start() {
  AiBattleDieEvent::GetInstant().Add(this, &BattleManager::AILost);
  UserBattleDieEvent::GetInstant().Add(this, &BattleManager::UserLost);
  InitStartBattle();
}

void BattleManager::InitStartBattle() {
  TimeBatled = 0;
  // The clock stands still until StartBattle is called.
  state = State::Waiting;
  battleController->InitStartBattle();
  aIBattleController->InitStartBattle();
}

void BattleManager::StartBattle() {
  state = State::Battling;
  TimeBatled = 0;
}

void BattleManager::Update() {
  if (state != State::Battling) return;
  TimeBatled += Time::DeltaTime();
  battlingUIControl->UpdateTextTime(TimeBatled);
  // Exactly 300 seconds still plays on. Deciding first sets FinishBattle, so the next frame
  // returns early and the event goes out once.
  if (TimeBatled <= MAX_TIME_BATTLE) return;
  BattleOverTime();
  BattleOverTimeEvent::GetInstant().Raise();
}

void BattleManager::BattleOverTime() {
  const float user = battleController->GetSumHealth();
  const float computer = aIBattleController->GetSumHealth();
  Log::Info("Time up with health " + std::to_string(user) + " against " + std::to_string(computer));
  Decide(user >= computer);
}

void BattleManager::Decide(bool playerWon) {
  // A side may run out of pets after the result is settled; that later event must not report a
  // second one.
  if (IsOver()) return;
  (playerWon ? audioWon : audioLost)->Play();
  End(playerWon ? kWon : kLost, false);
}

// Goes past Decide, so neither the winning nor the losing sound plays.
void BattleManager::Quit() {
  if (IsOver()) return;
  battleController->isQuit = true;
  battleController->EndBattle();
  End(kLost, true);
}

void BattleManager::End(const std::string& battleStatus, bool isOutGame) {
  state = State::FinishBattle;
  AudioControl::instance->StopBGBattleAudio();
  // A TypeBattle of neither kind has no difficulty, and then no result is sent.
  if (const std::optional<int> mode = ModeBattle()) {
    FinishBattle(battleStatus, isOutGame, *mode, battleController->GetSumHealth(),
                 aIBattleController->GetSumHealth());
  }
}

std::optional<int> BattleManager::ModeBattle() const {
  if (IsPowerBattle()) return aIBattleController->GetModeBattlePower();
  if (IsSpeedBattle()) return aIBattleController->GetModeBattleSpeed();
  return std::nullopt;
}

void BattleManager::FinishBattle(const std::string& battleStatus, bool isOutGame, int modeBattle,
                                 float sumHealthPetUser, float sumHealthPetCompetitor) {
  // Already done when the computer ran out of pets, but needed for the other endings.
  aIBattleController->EndBattle();
  const int battleId = Object().Get<CreateBattleRepository>()->reponse.data.battleInfor.id;
  SaveResultBattleRepository::Instance->SaveResultBattle(battleId, battleStatus, isOutGame, modeBattle,
                                                         sumHealthPetUser, sumHealthPetCompetitor);
}

}  // namespace wyldra
