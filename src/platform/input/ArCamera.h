#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Turns its object as the phone is turned, for a camera that looks at the player's surroundings. At rest the
/// object is level and faces its parent's +z.
class ArCamera : public Component {
 protected:
  void OnEnable() override { Update(); }
  void Update() override;
};

}  // namespace wyldra
