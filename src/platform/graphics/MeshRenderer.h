#pragma once

#include <vector>

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace wyldra {

// Draws a mesh at its object. An object may carry several.
class MeshRenderer : public Drawable {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshRef mesh, MaterialRef material) : mesh(std::move(mesh)), material(std::move(material)) {}

  // Gives this renderer its own copy of the material, so that no other object changes.
  void SetMainTexture(TextureRef texture);

  void Submit(WorldView& view) const override;

  MeshRef mesh;
  MaterialRef material;
  Color tint{1, 1, 1, 1};   // Multiplies the colour; an alpha below 1 fades the mesh.
  Color flash{1, 1, 1, 0};  // Covers the shaded colour by its alpha.

 private:
  virtual std::vector<Mat4> Bones() const { return {}; }
};

}  // namespace wyldra
