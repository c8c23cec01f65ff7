#pragma once

#include "collection/BonusCanvasControl.h"
#include "collection/UserLevelUpPopup.h"

namespace wyldra::scenes {

/// The component is on the popup's frame, which gets the name.
BonusCanvasControl& BuildBonusPopup(GameObject& canvas, std::string name = "BonusPopUp");
UserLevelUpPopup& BuildUserLevelUpPopup(GameObject& canvas);

}  // namespace wyldra::scenes
