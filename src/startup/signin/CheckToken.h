#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Decides between the sign-in screen and the way to the hub, by whether the device holds a token.
class CheckToken : public Component {
 public:
  Ref<GameObject> playNow;
  Ref<GameObject> canvasCheck;

  void CheckAccsessToken();

  void Start() override;
  void Update() override;

 private:
  void ShowSignIn(bool shown);

  bool isChecking = false;
};

}  // namespace wyldra
