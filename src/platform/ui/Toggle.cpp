/*
 * Flips the state on a tap, updates the checkmark, then tells listeners.
 */
#include "platform/ui/Toggle.h"

namespace wyldra {

void Toggle::Arrange() {
  if (checkmark) checkmark->SetActive(isOn);
}

void Toggle::OnTap(Vec2) {
  isOn = !isOn;
  Arrange();
  onValueChanged.Raise(isOn);
}

}  // namespace wyldra
