#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Falls into place and stays for a while. It is the shot that decides whether a shield stops it.
class ShieldController : public Component {
 public:
  static constexpr float kLifeSeconds = 10;

  void Start() override { Destroy(Object(), kLifeSeconds); }
  void Update() override {
    if (!isMoving) return;
    Object().localPosition.y -= speed * Time::DeltaTime();
    isMoving = Object().Position().y >= kRestingHeight;
  }

 private:
  static constexpr float speed = 10;  // Units per second.
  static constexpr float kRestingHeight = 1;

  bool isMoving = true;
};

}  // namespace wyldra
