#pragma once

#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

/// The fireworks of a goal, on the object that has their particles.
class GoalVFX : public Component {
 public:
  void PlayVFXGoal() { Object().Get<ParticleSystem>()->Play(); }
};

}  // namespace wyldra
