#pragma once

#include "platform/scene/Component.h"

namespace wyldra::scenes {

/// Unseen walls along the edges of the view, so that a slanting or wild throw still ends where the player
/// sees it. They go up in front of the camera at each throw, and stay there until nothing lies about.
class ThrowPen : public Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  Ref<GameObject> walls;
};

}  // namespace wyldra::scenes
