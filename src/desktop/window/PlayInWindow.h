#pragma once

#include "desktop/App.h"

namespace wyldra::desktop {

/// The whole of the game's `main`: plays those scenes in a window until it is closed.
int PlayInWindow(int argc, char** argv, const SceneRegistrar& registerScenes);

}  // namespace wyldra::desktop
