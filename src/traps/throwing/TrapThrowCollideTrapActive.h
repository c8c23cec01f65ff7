#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class TrapSceneController;

/// Beside a TrapThrowing: a throw that hits a placed trap sets nothing, and comes back into hand.
class TrapThrowCollideTrapActive : public Component {
 public:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<TrapSceneController> trapSceneController;
};

}  // namespace wyldra
