#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Ends a ball game eight seconds after the ball first lands.
class DestroyBall : public Component {
 public:
  /// Calls the pet back.
  void ChangeState();

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wyldra
