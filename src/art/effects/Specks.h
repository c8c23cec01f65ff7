#pragma once

#include "platform/graphics/Texture.h"

namespace wyldra::art {

enum class Speck { Ball, Puff, Hoop, Sparkle, Star, Heart, Leaf, Chip, Bolt, Zed, Impact };

// A white cut-out for a particle to tint. Most have a darker edge, which keeps them clear on bright ground.
TextureRef SpeckTexture(Speck speck);

}  // namespace wyldra::art
