#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

namespace wyldra::scenes {

/// Every species and rarity, with a life of its own.
std::vector<Template> PlayPets();
/// The bursts of the four balloon colours, with their bang.
std::vector<Template> BalloonPops();

}  // namespace wyldra::scenes
