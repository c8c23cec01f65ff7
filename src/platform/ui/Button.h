#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/Control.h"

namespace wyldra {

class Button : public Control {
 public:
  /// The finger lifted inside the button that it went down on, without having scrolled a list.
  Event<> onClick;
  Event<> onPress;
  /// Follows every press, wherever the finger is by then, and comes before the click.
  Event<> onRelease;
  /// How the button and its children are drawn while held.
  Look pressedLook{.scale = 0.94f, .tint = {0.9f, 0.9f, 0.92f, 1}};

  bool IsPressed() const { return pressed; }

  void OnTouchDown(Vec2 point) override;
  void OnTouchUp() override;
  void OnTap(Vec2 point) override;
  void Restyle(Look& look) const override;

 private:
  bool pressed = false;
};

}  // namespace wyldra
