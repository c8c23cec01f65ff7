#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Leads through the first match, a hint at a time: the tournament, the team, the battle button, sending a
/// pet, dodging and attacking, and in a power battle the power shot and the shield. Only the last one
/// finishes it.
class TutorialBattle : public Component {
 public:
  Ref<GameObject> tutChooseBattleType, tutChooseTeam, tutButtonBattle, tutSpawnPet;
  Ref<GameObject> tutAvoid, tutAttack, tutPow, tutActiveShield;

  static bool IsUnfinished();

  void CloseTutChooseBattleType();
  void CloseTutChooseTeam() { tutChooseTeam->SetActive(false); }
  void OpenTutButtonBattle() { tutButtonBattle->SetActive(true); }
  void OpenTutSpawnPet();
  // These act only while their hint is open.
  void CloseTutSpawnPet();
  void CloseTutAvoid();
  void CloseTutAttack();
  void CloseTutPow();
  void CloseTutActiveShield();
  /// Hides the hints of a match, and leaves the tutorial unfinished.
  void CloseAllTut();

  void Start() override { tutChooseBattleType->SetActive(IsUnfinished()); }
};

}  // namespace wyldra
