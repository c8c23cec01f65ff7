/*
 * Slides the settings screen in and out; opening it also lets the next language choice reload the
 * scene, and closing it closes the profile popup too.
 */
#pragma once

#include "core/helpers/Motion.h"
#include "startup/settings/ChooseLanguage.h"

namespace wyldra {

class CanvasSettingsManager : public Component {
 public:
  Ref<GameObject> settingsCanvas;
  Ref<GameObject> userProfilePopUp;

  void OpenSettingsCanvas() {
    Motion::SlideIn(settingsCanvas);
    ChooseLanguage::instance->CanReloadScene();
  }
  void CloseSettingsCanvas() {
    Motion::SlideOut(settingsCanvas);
    Motion::Close(userProfilePopUp);
  }
};

}  // namespace wyldra
