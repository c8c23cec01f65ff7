#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Lets the pet that chases this ball kick it, since merely running into it would not send it anywhere.
class KickableBall : public Component {
 public:
  /// From the ball's middle to the pet's feet, along the ground.
  float reach = 0.9f;

  void FixedUpdate() override;

 private:
  double nextKickAt = 0;
};

}  // namespace wyldra
