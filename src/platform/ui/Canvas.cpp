/*
 * Registers each canvas with the current UiSystem when it awakes.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/system/UiSystem.h"

namespace wyldra {

void Canvas::Awake() { UiSystem::Current().Register(*this); }

}  // namespace wyldra
