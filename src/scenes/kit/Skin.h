#pragma once

#include <vector>

#include "platform/graphics/Sprite.h"
#include "scenes/kit/Theme.h"

/// The kit's painted shapes. All but the rays stretch as nine-slices.
namespace wyldra::kit::skin {

/// With its lip and gloss.
SpriteRef ButtonFace(Tone tone);
/// A cream panel with a tan edge and lip.
SpriteRef Card();
/// A small card in each rarity's colour, named after the rarity.
const std::vector<SpriteRef>& RarityCards();
/// White, for tinting: corners of 28 px.
SpriteRef Rounded();
/// White, for tinting: fully round ends, or a disc when square.
SpriteRef Pill();
/// White, for tinting: the sunburst behind a prize.
SpriteRef Rays();

}  // namespace wyldra::kit::skin
