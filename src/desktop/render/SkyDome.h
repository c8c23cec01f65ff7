#pragma once

#include <vector>

#include "platform/graphics/DrawList.h"

namespace wyldra {

// The sky's gradient as bands around the eye. It ends just below the horizon, in the sky's ground colour.
std::vector<Quad> SkyDome(const Sky& sky, const Viewpoint& viewpoint);

}  // namespace wyldra
