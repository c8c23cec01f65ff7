#pragma once

#include "core/helpers/Motion.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// A small note of the sign-in screen that goes away by itself.
class PopUpStatusSignIn : public Component {
 public:
  static constexpr float kShownSeconds = 1.5f;

  Ref<GameObject> popUp;

  void OpenPopUp() {
    Open(popUp);
    Invoke(&PopUpStatusSignIn::ClosePopUp, kShownSeconds);
  }
  void ClosePopUp() { Close(popUp, kQuickCloseSeconds); }

  void Start() override { Hide(popUp); }
};

}  // namespace wyldra
