#pragma once

#include <string>

#include "battle/requests/UnsavedBattleResults.h"
#include "core/replies/BattleReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class TutorialPetLevelUp;

/// Reports a match's result, and keeps the streaks that set the difficulty of the next. A report that goes
/// unanswered is told once and sent again as soon as the phone is online, and every few seconds after that;
/// once paid, the result and its reward are shown. One that the scene leaves behind is sent again from the
/// hub (UnsavedResultRepository).
class SaveResultBattleRepository : public RepositoryBase {
 public:
  static inline Ref<SaveResultBattleRepository> Instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  Ref<TutorialPetLevelUp> tutorialPetLevelUp;
  /// The last accepted reply. Its data is the reward.
  SaveBattleResultResponse response;

  void SaveResultBattle(int battleId, const std::string& battleStatus, bool isOutGame, int modeBattle,
                        float sumHealthPetUser, float sumHealthPetCompetitor);
  Routine SaveResultBattleAPI(int battleId, std::string battleStatus, bool isOutGame, int modeBattle,
                              float sumHealthPetUser, float sumHealthPetCompetitor);

  void Awake() override { Instance = this; }

 private:
  /// Tells the first failure to the player, if the match is still on screen. True when there is no reply to
  /// go on with.
  bool TellUnanswered(const Outcome<SaveBattleResultResponse>& reply, int battleId);
  /// Whether the match is the last that the player began.
  static bool IsCurrent(int battleId);
  void Answered(const BattleResult& result, const SaveBattleResultResponse& reply, bool late);
  void ShowResult(const BattleResult& result);
};

}  // namespace wyldra
