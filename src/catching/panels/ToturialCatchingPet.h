#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Pedometer;
class Text;

/// Shows a new player how to walk and how to throw, and everyone the steps walked.
class ToturialCatchingPet : public Component {
 public:
  Ref<GameObject> popupTutorialWalk, popupToturialSwipeRing;
  Ref<Pedometer> pedometer;
  Ref<Text> step;
  /// A walking figure.
  Ref<GameObject> modelWalk;

  void OpenPopupTutWalk() { ShowWalk(true); }
  void ClosePopupToturialWalk() { ShowWalk(false); }
  void OpenPopupToturialSwipeUp() { popupToturialSwipeRing->SetActive(true); }
  void ClosePopupToturialSwipeUp() { popupToturialSwipeRing->SetActive(false); }

  void Start() override;
  void Update() override;

 private:
  void ShowWalk(bool shown);
};

}  // namespace wyldra
