/*
 * Passes each question on to the current UiSystem and keeps no state.
 */
#include "platform/ui/Ui.h"

#include "platform/ui/system/UiSystem.h"

namespace wyldra::Ui {

bool IsTouchOnUi() { return UiSystem::Current().IsTouchOnUi(); }

Ref<InputField> FocusedField() { return UiSystem::Current().Focused(); }

}  // namespace wyldra::Ui
