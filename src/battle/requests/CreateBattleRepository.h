#pragma once

#include <string>

#include "core/replies/BattleReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class AIBattleController;
class BattleController;
class BattleSceneManager;
class BattlingUIControl;
class StartingBattleControl;
class SwapPetControl;
class TutorialBattle;

/// Asks the server for a battle, shows the opponent, and sets the scene up for the match.
class CreateBattleRepository : public RepositoryBase {
 public:
  Ref<ClaimStatusPopup> claimStatusPopup;
  Ref<StartingBattleControl> startingBattleControl;
  Ref<BattlingUIControl> battlingUIControl;
  Ref<SwapPetControl> swapPetControl;
  Ref<BattleController> battleController;
  Ref<TutorialBattle> tutorialBattle;

  /// The last reply that a match could be played from.
  CreateBattleReponse reponse;
  /// The last request.
  Query urlNextBattle;
  /// A rematch has been asked for, and is not yet set up.
  bool isNextBattle = false;

  /// Does nothing without a full team, or while its last request is in flight.
  void CreateBattle();
  Routine CreateBattleAPI(int petId_1, int petId_2, int petId_3, std::string battleType);
  /// Sends the last request again.
  void CreatNextBattle() { StartRoutine(CreateNextBattleAPI()); }
  Routine CreateNextBattleAPI();
  void NextBattle() { isNextBattle = true; }
  void CreateBattleDelay();
  /// Clears away the panels and the last match.
  void StartBattle();

  void Start() override;

 private:
  /// Tells whether a match will follow.
  Task<bool> Request();
  bool IsPlayable(const CreateBattleReponse& reply) const;

  Ref<BattleSceneManager> battleSceneManager;
  Ref<AIBattleController> aIBattleController;
  bool IsCallApiBattle = false;
};

}  // namespace wyldra
