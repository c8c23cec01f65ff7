#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Text;

/// Shows the player's new level and its rewards.
class UserLevelUpPopup : public Component {
 public:
  Ref<GameObject> userLvUpPopup;
  Template itemBonus;
  Ref<GameObject> contentItem, contentCoin;
  Ref<Text> userLevel;

  /// Reads the last reply of UserLevelUpRepository when it shows, which waits for the player's own popups.
  void OpenUserLevelUpPopup();
  void CloseUserLvUpPopup();

  void Awake() override { CloseUserLvUpPopup(); }

 private:
  void ShowUserLevelUp();
};

}  // namespace wyldra
