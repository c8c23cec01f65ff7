#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Leads to the first pet level-up: two pointers in the play scene, one at the hub's question before a
/// level-up, and a notice after a battle.
class TutorialPetLevelUp : public Component {
 public:
  Ref<GameObject> tutInfor, tutLevelup, tutConfirm, tutNotificationAffterBattle;

  static bool IsDone();
  static void Finish();

  /// Points at the information panel once the pet has the experience for its next level.
  void CheckLevelUp(int expNeed, int expCurrent);
  /// Moves on to the level-up button.
  void CloseTutInfor();
  void CloseTutLevelUp();
  /// Points at the answer to the level-up question, until the first level-up.
  void OpenTutConfirm();
  void CloseTutConfirm();
  /// At most once in a scene.
  void OpenNotiPetLevelUp();
  void CloseNotiPetLevelUp();

 private:
  bool isOpenTutInfor = false;
  bool isOpenTutLevelUp = false;
  bool isOpenTutConfirm = false;
  bool isOver = false;
};

}  // namespace wyldra
