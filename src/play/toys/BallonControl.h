#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Rigidbody;

/// Keeps a balloon afloat and drifting, with a gust every six seconds. It is gone once it touches the ground.
class BallonControl : public Component {
 public:
  static Vec3 RamdomForceUp();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<Rigidbody> body;
  float timeProcessed = 0;
  Vec3 forceUp{0};
};

}  // namespace wyldra
