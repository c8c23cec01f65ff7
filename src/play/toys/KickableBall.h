#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Lets the pet that chases this ball kick it. A pet has no solid body, or it would shove its food away too.
class KickableBall : public Component {
 public:
  /// From the ball's middle to the pet's feet, along the ground.
  float reach = 0.8f;

  void FixedUpdate() override;

 private:
  double nextKickAt = 0;
};

}  // namespace wyldra
