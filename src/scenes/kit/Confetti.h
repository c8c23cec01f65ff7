#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra::kit {

/// Throws a shower of paper over a popup each time it opens.
void ConfettiWhenOpened(GameObject& frame);

}  // namespace wyldra::kit
