#pragma once

#include <optional>

#include "platform/physics/Rigidbody.h"

namespace wyldra::scenes {

/// Bends a throw towards the nearest free lane, and keeps it within the clearing. The swipe still decides the
/// side and the distance; no swipe can put a trap out of view or hide it behind another.
class ThrowGuide : public Component {
 public:
  Ref<Rigidbody> body;

  void FixedUpdate() override;

 private:
  void PickTarget();
  float SecondsToGround() const;
  static int FreeLaneNear(Vec3 point);

  /// Where it will land, once it is in the air.
  std::optional<Vec3> target;
};

}  // namespace wyldra::scenes
