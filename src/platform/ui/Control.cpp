#include "platform/ui/Control.h"

namespace wyldra {

bool Control::IsUsable() const { return interactable && IsEnabled() && Object().IsActiveInHierarchy(); }

void Control::Restyle(Look& look) const {
  if (!interactable) look.tint = look.tint * disabledTint;
}

}  // namespace wyldra
