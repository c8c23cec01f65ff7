#pragma once

#include "core/popups/CaughtPetLabels.h"
#include "scenes/kit/Popup.h"

namespace wyldra::scenes {

/// A caught pet on a sunburst, above its name and stats, wired to `labels`. The caller adds the button.
kit::Popup BuildCongratulationPopup(GameObject& canvas, CaughtPetLabels& labels);

}  // namespace wyldra::scenes
