/*
 * Picks a body's material and texture by the element's name from lists that the caller supplies.
 */
#include "core/helpers/ElementLook.h"

#include "core/helpers/Lookup.h"

namespace wyldra {

bool WearElementMaterial(MeshRenderer& body, std::string_view modelName,
                         const std::vector<MaterialRef>& materials, std::string_view element) {
  if (modelName.find("Deer") == modelName.npos) return false;
  // A deer without a material for the element keeps the one it has, and the result is still true.
  if (MaterialRef material = FindNamed(materials, element)) body.material = std::move(material);
  return true;
}

TextureRef WearElementTexture(MeshRenderer& body, const std::vector<TextureRef>& textures,
                              std::string_view element) {
  TextureRef texture = FindNamed(textures, element);
  if (texture) body.SetMainTexture(texture);
  return texture;
}

}  // namespace wyldra
