#pragma once

#include <string>
#include <vector>

#include "core/popups/KeptPayments.h"
#include "core/replies/BattleReplies.h"
#include "core/requests/Query.h"
#include "core/requests/RepositoryBase.h"
#include "platform/data/Json.h"

namespace wyldra {

class BonusCanvasControl;

/// A match's result as it is reported. It is kept on the device from the moment it is sent until the server
/// has answered, so that a result whose report went unanswered is sent again; the server takes each battle's
/// result once.
struct BattleResult {
  int playerId = 0;
  int battleId = 0;
  std::string battleStatus;
  int isOutGame = 0;
  int modeBattle = 0;
  float sumHealthPetUser = 0;
  float sumHealthPetCompetitor = 0;

  JSON_MEMBERS(playerId, battleId, battleStatus, isOutGame, modeBattle, sumHealthPetUser,
               sumHealthPetCompetitor)

  /// The signed report.
  Query Report() const;
  bool IsWon() const;
};

/// The results of every player who has played on this phone. Each waits for its own player: it is sent only
/// with that player's token, so another account's refusal never costs it.
namespace UnsavedBattleResults {

std::vector<BattleResult> All();
/// Those of the player whom this run has confirmed; none until then.
std::vector<BattleResult> Mine();
void Keep(const BattleResult& result);
void Forget(int battleId);

}  // namespace UnsavedBattleResults

/// Moves the win and loss streaks on by a result that the server has taken.
void CountStreaks(bool won);

/// A result that the server took after its match had been left behind, with what it paid.
struct LatePayment {
  BattleResult result;
  SaveResultBattleDto reward;

  JSON_MEMBERS(result, reward)
};

/// The late payments that the player has yet to see, kept for the player across scenes and runs: one paid in
/// the battle scene after the player had moved on to another match is shown by the hub.
inline KeptPayments<LatePayment> LateBattlePayments() {
  return KeptPayments<LatePayment>("paidBattleResultsUnseen");
}

/// Sends again the player's results whose reports went unanswered, as soon as the phone is online and then
/// every few seconds while one is left, and shows the wallet that they paid into. Each result paid is shown
/// to the player with its reward. It stands in the hub, where a player lands on leaving a battle and at each
/// start.
class UnsavedResultRepository : public RepositoryBase {
 public:
  /// The hub's reward popup, which shows each late payment in its turn.
  Ref<BonusCanvasControl> bonusPopup;

  void Start() override;

 private:
  Routine SendUnsavedResults();
  Routine ShowLatePayments();
};

/// The wait before a report that went unanswered is sent again: until the phone is online, or a few seconds
/// when it already is.
Task<void> WaitToResend();

}  // namespace wyldra
