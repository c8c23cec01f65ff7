#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

namespace wyldra {

class InputField;

/// What game code may ask the toolkit as a whole.
namespace Ui {

/// Whether the current touch began on a control or a blocking image. Holds through the frame it ends in.
bool IsTouchOnUi();
/// The field that typing goes to, if any.
Ref<InputField> FocusedField();

}  // namespace Ui
}  // namespace wyldra
