#include "platform/ui/Button.h"

namespace wyldra {

void Button::OnTouchDown(Vec2) {
  pressed = true;
  onPress.Raise();
}

void Button::OnTouchUp() {
  pressed = false;
  onRelease.Raise();
}

void Button::OnTap(Vec2) { onClick.Raise(); }

void Button::Restyle(Look& look) const {
  Control::Restyle(look);
  // A button switched off under the finger stops looking held at once.
  if (pressed && IsSwitchedOn()) look = look * pressedLook;
}

}  // namespace wyldra
