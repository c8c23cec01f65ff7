#pragma once

#include <vector>

#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

class PetEatController;

/// Gives a balloon a random colour, and the pet the burst that matches it.
class BallonRandomMaterial : public Component {
 public:
  Ref<MeshRenderer> meshRenderer;
  std::vector<MaterialRef> randomMaterial;
  /// The bursts of the first four colours.
  std::vector<Template> vfxBallon;

  void Start() override;
  void Update() override;

 private:
  std::size_t randomNumber = 0;
  Ref<PetEatController> pet;
};

}  // namespace wyldra
