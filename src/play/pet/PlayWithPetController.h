#pragma once

#include <vector>

#include "platform/graphics/MeshRenderer.h"

namespace wyldra {

/// Gives the pet's body the look of the element of the pet on show.
class PlayWithPetController : public Component {
 public:
  Ref<MeshRenderer> bodyMesh;
  /// Both are named after the elements.
  std::vector<TextureRef> bodyTexture;
  std::vector<MaterialRef> materials;
  TextureRef currentTexture;

  void Update() override;

 private:
  /// Set once the look has been applied.
  bool canChangeTexture = false;
};

}  // namespace wyldra
