/*
 * Submits a mesh with its object's world matrix and current bones, and replaces the shared
 * material when its texture is to change.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/graphics/DrawList.h"

namespace wyldra {

void MeshRenderer::SetMainTexture(TextureRef texture) {
  Material own = material ? *material : Material();
  own.mainTexture = std::move(texture);
  material = MakeMaterial(std::move(own));
}

void MeshRenderer::Submit(WorldView& view) const {
  view.Add({mesh, material, Object().WorldMatrix(), Bones(), tint, flash});
}

}  // namespace wyldra
