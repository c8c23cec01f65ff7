#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/MeshRenderer.h"

namespace wyldra {

// A pet's body wears the texture named after its element; a deer also has a material for each element.

/// Does nothing unless the model's name says that it is a deer, which is what it returns.
bool WearElementMaterial(MeshRenderer& body, std::string_view modelName,
                         const std::vector<MaterialRef>& materials, std::string_view element);
/// Returns the texture; null, with the body unchanged, when none has that name.
TextureRef WearElementTexture(MeshRenderer& body, const std::vector<TextureRef>& textures,
                              std::string_view element);

}  // namespace wyldra
