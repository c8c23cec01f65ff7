#pragma once

#include "art/worlds/Worlds.h"

namespace wyldra::scenes {

/// Builds a place with the main camera at its usual view, and returns the camera's object.
GameObject& BuildWorld(art::Place place);

}  // namespace wyldra::scenes
