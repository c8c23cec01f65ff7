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
    Motion::Open(popUp);
    Invoke(&PopUpStatusSignIn::ClosePopUp, kShownSeconds);
  }
  void ClosePopUp() { Motion::Close(popUp, Motion::kQuickCloseSeconds); }

  void Start() override { Motion::Hide(popUp); }
};

}  // namespace wyldra
