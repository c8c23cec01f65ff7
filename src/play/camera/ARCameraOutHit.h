#pragma once

#include <optional>

#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

/// Knows what lies straight ahead of its object.
class ARCameraOutHit : public Component {
 public:
  std::optional<RaycastHit> hit;

  void Update() override { hit = Physics::Raycast({Object().Position(), Object().Forward()}); }
};

}  // namespace wyldra
