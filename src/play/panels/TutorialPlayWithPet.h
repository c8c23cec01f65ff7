#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

/// The hints of a first visit: open the food list, pick a food, swipe it.
class TutorialPlayWithPet : public Component {
 public:
  Ref<GameObject> popupTutChooseFood, popupTutSpawnFood, popupTutSwipeFoodToy;

  static bool IsDone();
  /// Ends the tutorial for good, once the server has taken the first throw.
  static void Finish();

  void HideTutOpenListFood();
  void CloseTutSpawnFood();
  void OpenTutSwipeFoodToy();
  /// At a throw, which ends the tutorial only once the server has taken it.
  void CloseTutSwipeFoodToy();

  void Start() override;

 private:
  void ShowTutOpenListFood() { popupTutChooseFood->SetActive(true); }
};

}  // namespace wyldra
