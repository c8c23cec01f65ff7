/*
 * Keeps match results on the device as JSON lines until the server answers, sends them again from
 * the hub and shows what the late ones paid. Every change to the list reads it whole, edits the
 * copy and writes it back. In the hub, SendUnsavedResults moves an accepted result from that list
 * to the late payments, and ShowLatePayments takes them from there one by one, so the two routines
 * meet only in stored data. Both wait until this run has confirmed the player.
 */
#include "battle/requests/UnsavedBattleResults.h"

#include <algorithm>

#include "battle/match/BattleManager.h"
#include "collection/BonusCanvasControl.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/PopupTurns.h"
#include "core/replies/BattleReplies.h"
#include "platform/Log.h"
#include "platform/input/Input.h"

namespace wyldra {

namespace {

constexpr char urlSaveResultBattle[] = "/Battle/SaveResultBattle";
constexpr float kSecondsBetweenResends = 5;
/// How often the hub looks for a late payment to show.
constexpr float kSecondsBetweenLooks = 0.25f;

void Store(const std::vector<BattleResult>& results) {
  // The given list replaces the stored one, so callers must pass the results of other players as
  // well.
  std::vector<std::string> lines;
  for (const BattleResult& result : results) lines.push_back(json::Write(result));
  GamePlayerPrefs::getInstant().SaveUnsavedBattleResults(lines);
}

}  // namespace

Query BattleResult::Report() const {
  // The player's id goes into the checksum alone and is not added as a field of its own.
  return Query(urlSaveResultBattle)
      .Add("battleId", battleId)
      .Add("battleStatus", battleStatus)
      .Add("isOutGame", isOutGame != 0)
      .Sign("checksum", battleId, battleStatus, playerId)
      .Add("modeBattle", modeBattle)
      .Add("sumHealthPetUser", sumHealthPetUser)
      .Add("sumHealthPetCompetitor", sumHealthPetCompetitor);
}

bool BattleResult::IsWon() const { return battleStatus == kWon; }

std::vector<BattleResult> UnsavedBattleResults::All() {
  std::vector<BattleResult> results;
  for (const std::string& line : GamePlayerPrefs::getInstant().GetUnsavedBattleResults()) {
    // A line that cannot be read is skipped, and is gone from storage after the next Store.
    if (std::optional<BattleResult> result = json::Read<BattleResult>(line)) results.push_back(*result);
  }
  return results;
}

std::vector<BattleResult> UnsavedBattleResults::Mine() {
  const GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  if (!prefs.IsPlayerConfirmed()) return {};
  std::vector<BattleResult> results = All();
  // Removes other players' results from this copy; the stored list still holds them.
  std::erase_if(results, [&](const BattleResult& each) { return each.playerId != prefs.PlayerId(); });
  return results;
}

void UnsavedBattleResults::Keep(const BattleResult& result) {
  std::vector<BattleResult> results = All();
  // A battle has one entry at most: keeping battle 7 a second time replaces the first report and
  // moves it to the end.
  std::erase_if(results, [&](const BattleResult& each) { return each.battleId == result.battleId; });
  results.push_back(result);
  Store(results);
}

void UnsavedBattleResults::Forget(int battleId) {
  std::vector<BattleResult> results = All();
  if (std::erase_if(results, [&](const BattleResult& each) { return each.battleId == battleId; }) > 0) {
    Store(results);
  }
}

void CountStreaks(bool won) {
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  if (won) {
    prefs.SavContinuousWinBattle(1);
    prefs.ResetContinuousLostBattle();
  } else {
    prefs.SavContinuousLostBattle(1);
    prefs.ResetContinuousWinBattle();
  }
}

// Online, this waits five seconds and then checks the connection again, as it may have dropped
// meanwhile. Offline, it returns as soon as the connection is back, without the five seconds.
Task<void> WaitToResend() {
  if (Input::IsInternetReachable()) co_await WaitForSeconds(kSecondsBetweenResends);
  co_await WaitUntil([] { return Input::IsInternetReachable(); });
}

void UnsavedResultRepository::Start() {
  StartRoutine(SendUnsavedResults());
  StartRoutine(ShowLatePayments());
}

Routine UnsavedResultRepository::SendUnsavedResults() {
  // Until this run holds the player's record, the stored one may be another account's.
  co_await WaitUntil([] { return GamePlayerPrefs::getInstant().IsPlayerConfirmed(); });
  co_await WaitUntil([] { return Input::IsInternetReachable(); });
  // The list is read from storage anew for each round, so a result kept or forgotten during the
  // waits is taken into account. The routine ends when none is left.
  for (std::vector<BattleResult> left = UnsavedBattleResults::Mine(); !left.empty();
       left = UnsavedBattleResults::Mine()) {
    bool anyAnswered = false;
    for (const BattleResult& result : left) {
      const auto reply = co_await Post<SaveBattleResultResponse>(result.Report());
      // Unanswered again: it is sent again shortly, or at the next visit.
      if (!reply.Check("Save Battle Result Error")) continue;
      // Forgotten before the refusal is examined: a refused result that stayed in the list would
      // be sent again without end.
      UnsavedBattleResults::Forget(result.battleId);
      anyAnswered = true;
      // A refusal most often means that the first report did arrive, and its result was paid then.
      if (reply->IsError()) {
        Log::Info("Battle " + std::to_string(result.battleId) + " result refused: " + reply->desc);
        continue;
      }
      CountStreaks(result.IsWon());
      LateBattlePayments().Keep({.result = result, .reward = reply->data});
    }
    // Asked for once a round, and after refusals too, since a refused result may have been paid
    // earlier.
    if (anyAnswered) UserInforRepository::Instance->GetUserInformation();
    co_await WaitToResend();
  }
}

Routine UnsavedResultRepository::ShowLatePayments() {
  // Kept for the player whose record this run confirms.
  co_await WaitUntil([] { return GamePlayerPrefs::getInstant().IsPlayerConfirmed(); });
  while (true) {
    // One at a time, when neither the player nor another reward holds the popup.
    while (bonusPopup->popupIsOpen || !LateBattlePayments().Oldest())
      co_await WaitForSeconds(kSecondsBetweenLooks);
    PopupTurns::OpenWhenFree(*this, [this] {
      // The state is read again here because the popup or the list may have changed since the loop
      // looked.
      KeptPayments<LatePayment> unseen = LateBattlePayments();
      const std::optional<LatePayment> paid = unseen.Oldest();
      if (!paid || bonusPopup->popupIsOpen) return;
      const SaveResultBattleDto& reward = paid->reward;
      bonusPopup->OpenPopupBonusBattle({.experience = reward.experience,
                                        .diamond = static_cast<double>(reward.diamond),
                                        .gold = static_cast<double>(reward.gold),
                                        .itemList = reward.itemList},
                                       paid->result.IsWon());
      // Marked as seen after the popup is opened, so a turn that returns early leaves the payment
      // for another try.
      unseen.SeenOldest();
    });
    // Without this wait the loop would ask again at once, as the wait above is passed straight
    // through while the popup is shut and a payment is kept.
    co_await WaitUntil([this] { return bonusPopup->popupIsOpen || !PopupTurns::IsPlayerBusy(); });
  }
}

}  // namespace wyldra
