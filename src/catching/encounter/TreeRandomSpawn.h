#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wyldra {

class PetCatchController;

/// Scatters trees over the camera picture when it starts.
class TreeRandomSpawn : public Component {
 public:
  Ref<GameObject> centerPoint;
  std::vector<Template> trees;
  Ref<PetCatchController> petCatchController;
  std::vector<Ref<GameObject>> treesClone;

  void Start() override;
};

}  // namespace wyldra
