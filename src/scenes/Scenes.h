#pragma once

#include "platform/scene/Runtime.h"

namespace wyldra::scenes {

/// Fills the build's scene list. The game opens with the first.
void RegisterScenes(Runtime& runtime);

}  // namespace wyldra::scenes
