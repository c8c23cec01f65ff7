#pragma once

#include "core/helpers/Motion.h"
#include "startup/settings/ChooseLanguage.h"

namespace wyldra {

class CanvasSettingsManager : public Component {
 public:
  Ref<GameObject> settingsCanvas;
  Ref<GameObject> userProfilePopUp;

  void OpenSettingsCanvas() {
    SlideIn(settingsCanvas);
    ChooseLanguage::instance->CanReloadScene();
  }
  void CloseSettingsCanvas() {
    SlideOut(settingsCanvas);
    Close(userProfilePopUp);
  }
};

}  // namespace wyldra
