#pragma once

#include "battle/field/SkillController.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// Shows an effect on its object whenever a shot touches it.
class HitVFX : public Component {
 public:
  Template hitVFX;

  void OnTriggerEnter(Collider& other) override {
    if (!SkillController::Of(other)) return;
    Destroy(Instantiate(hitVFX, Object().Position() + kOffset, Object().Rotation()), kLifeSeconds);
  }

 private:
  static constexpr Vec3 kOffset{0, 1.2f, 0};
  static constexpr float kLifeSeconds = 3;
};

}  // namespace wyldra
