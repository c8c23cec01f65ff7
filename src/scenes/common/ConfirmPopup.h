#pragma once

#include "core/popups/ConfirmPopUpController.h"

namespace wyldra::scenes {

/// The question popup, with "Cancell" and "OK", above other popups.
ConfirmPopUpController& BuildConfirmPopup(GameObject& canvas);

}  // namespace wyldra::scenes
