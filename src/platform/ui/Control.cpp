/*
 * Works out whether a control is usable and applies `offLook` while it is off.
 */
#include "platform/ui/Control.h"

namespace wyldra {

bool Control::IsUsable() const { return IsSwitchedOn() && Object().IsActiveInHierarchy(); }

void Control::Restyle(Look& look) const {
  if (!IsSwitchedOn()) look = look * offLook;
}

}  // namespace wyldra
