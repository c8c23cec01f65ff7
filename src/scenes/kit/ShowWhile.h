#pragma once

#include <functional>

#include "platform/scene/GameObject.h"

namespace wyldra::kit {

/// Shows the object for as long as the condition holds, and hides it otherwise. Its parent does the asking.
GameObject& ShowWhile(GameObject& object, std::function<bool()> condition);

}  // namespace wyldra::kit
