#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class SwitchCamera;

/// Offers terrain mode for as long as the phone cannot track its camera.
class TestCameraNotTracking : public Component {
 public:
  Ref<GameObject> ARchangeBackground, ARchangeBackgroundPopUp;

  void CloseChangeARmodePopup();
  /// Allow and forbid the offer.
  void changeSceneStatusTrue() { canChangeScene = true; }
  void changeSceneStatusFalse() { canChangeScene = false; }

  void Start() override;
  void Update() override;

 private:
  Ref<SwitchCamera> switchCam;
  bool canChangeScene = true;
};

}  // namespace wyldra
