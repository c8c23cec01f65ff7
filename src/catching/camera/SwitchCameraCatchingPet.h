#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class SwitchModeCamController;

/// Offers the meadow for as long as the phone cannot track its camera.
class SwitchCameraCatchingPet : public Component {
 public:
  Ref<GameObject> ARchangeBackground, ARchangeBackgroundPopUp;
  Ref<SwitchModeCamController> switchModeCamController;

  void OpenChangeARmodePopup();
  void CloseChangeARmodePopup();

  void Start() override;
  void Update() override;

 private:
  bool isClose = true;
};

}  // namespace wyldra
