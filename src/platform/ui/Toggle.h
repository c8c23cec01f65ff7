#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/Control.h"

namespace wyldra {

class Toggle : public Control {
 public:
  bool isOn = false;
  /// Optional; active only while the toggle is on.
  Ref<GameObject> checkmark;
  /// Raised by the player's taps only.
  Event<bool> onValueChanged;

  void Arrange() override;
  void OnTap(Vec2 point) override;
};

}  // namespace wyldra
