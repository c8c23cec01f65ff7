#pragma once

#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// Keeps the scene's first animated model standing.
class PetController : public Component {
 public:
  void Start() override { anim = FindByType<Animation>(); }
  void Update() override {
    anim->wrapMode = WrapMode::Loop;
    anim->CrossFade("Stand");
  }

 private:
  Ref<Animation> anim;
};

}  // namespace wyldra
