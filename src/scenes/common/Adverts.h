#pragma once

#include "scenes/common/SceneFrame.h"

namespace wyldra::scenes {

/// The controller, dispatcher and claim repository of rewarded adverts, on the game manager.
void AddRewardedAdverts(const SceneFrame& scene);

}  // namespace wyldra::scenes
