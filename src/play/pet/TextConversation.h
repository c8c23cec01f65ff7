#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// A speech bubble: it faces the camera, keeps its size on screen, and goes after four seconds.
class TextConversation : public Component {
 public:
  /// The distance from the camera at which the bubble has its template's scale.
  float distanceStart = 6.313f;

  void Start() override;
  void Update() override;

 private:
  float similarCoefficient = 0;
};

}  // namespace wyldra
