#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

namespace wyldra::scenes {

/// The foods and toys as they are held and thrown, named as their items. The goal is the sixth of the toys.
std::vector<Template> Foods();
std::vector<Template> Toys();

}  // namespace wyldra::scenes
