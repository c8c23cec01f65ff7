#pragma once

#include <string>

#include "core/replies/BattleReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class TutorialPetLevelUp;

/// Reports a match's result, and keeps the streaks that set the difficulty of the next. A report that goes
/// unanswered is sent again from the hub (UnsavedResultRepository).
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
};

}  // namespace wyldra
