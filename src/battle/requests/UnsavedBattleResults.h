#pragma once

#include <string>
#include <vector>

#include "core/requests/Query.h"
#include "core/requests/RepositoryBase.h"
#include "platform/data/Json.h"

namespace wyldra {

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

namespace UnsavedBattleResults {

std::vector<BattleResult> All();
void Keep(const BattleResult& result);
void Forget(int battleId);

}  // namespace UnsavedBattleResults

/// Moves the win and loss streaks on by a result that the server has taken.
void CountStreaks(bool won);

/// Sends again, when it starts, the results whose reports went unanswered, and then shows the wallet that
/// they paid into. It stands in the hub, where a player lands on leaving a battle and at each start.
class UnsavedResultRepository : public RepositoryBase {
 public:
  Routine SendUnsavedResults();

  void Start() override { StartRoutine(SendUnsavedResults()); }
};

}  // namespace wyldra
