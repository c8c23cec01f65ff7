#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"

namespace wyldra::kit {

/// Raised each time the game starts to scale a popup's frame up.
Event<>& WhenOpened(GameObject& frame);

}  // namespace wyldra::kit
