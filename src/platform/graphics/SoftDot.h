#pragma once

#include "platform/graphics/Texture.h"

namespace wyldra {

// A white disc that fades out towards its edge.
const TextureRef& SoftDot();

}  // namespace wyldra
