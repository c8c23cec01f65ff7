#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Leads to the first pet level-up: three pointers in the play scene, and a notice after a battle.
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
