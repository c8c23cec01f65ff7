#pragma once

#include "platform/scene/GameObject.h"
#include "traps/TrapKind.h"

namespace wyldra::scenes {

/// A trap that stands in the clearing, with its timer above it.
Template PlacedTrap(const TrapKind& kind);

}  // namespace wyldra::scenes
