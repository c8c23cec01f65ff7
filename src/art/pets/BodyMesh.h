#pragma once

#include "art/pets/Sculpture.h"

namespace wyldra::art {

// The whole animal as one skinned mesh, to be drawn with an element's coat.
// The skin's cells are `cellSize` across (see Sculpture::AddSkin).
MeshData BuildBody(const Figure& figure, float cellSize = kFineSkinCell);

}  // namespace wyldra::art
