#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra::kit {

/// A picture and a text that stand in a scrolling list's place while `rows`, its container, shows no row.
GameObject& EmptyNote(GameObject& rows, const std::string& icon, const std::string& key);

}  // namespace wyldra::kit
