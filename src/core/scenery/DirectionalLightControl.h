#pragma once

#include <vector>

#include "platform/graphics/Sky.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// Gives the scene one of its skies.
class DirectionalLightControl : public Component {
 public:
  std::vector<SkyRef> materialSkyBox;
  int randomSky = 0;

  void ChangeRandomSkyBox();
};

}  // namespace wyldra
