/*
 * Gives the main camera a random sky from the list; with an empty list the camera keeps its own.
 */
#include "core/scenery/DirectionalLightControl.h"

#include "platform/graphics/Camera.h"
#include "platform/math/Random.h"

namespace wyldra {

void DirectionalLightControl::ChangeRandomSkyBox() {
  if (materialSkyBox.empty()) return;
  randomSky = Random::Index(materialSkyBox.size());
  Camera::Main()->sky = materialSkyBox[randomSky];
}

}  // namespace wyldra
