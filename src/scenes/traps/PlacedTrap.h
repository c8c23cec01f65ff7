#pragma once

#include <functional>

#include "platform/scene/GameObject.h"
#include "traps/TrapKind.h"

namespace wyldra::scenes {

/// A trap that stands in the clearing, with its timer above it. `onHit` runs when a throw hits it.
Template PlacedTrap(const TrapKind& kind, std::function<void()> onHit);

}  // namespace wyldra::scenes
