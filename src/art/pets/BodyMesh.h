#pragma once

#include "art/pets/Figure.h"

namespace wyldra::art {

// The whole animal as one skinned mesh, to be drawn with an element's coat.
MeshData BuildBody(const Figure& figure);

}  // namespace wyldra::art
