#pragma once

#include <memory>
#include <string>

#include "platform/math/Math.h"

namespace wyldra {

// The sky material: a gradient around the camera, with the light and the haze that go with it.
struct Sky {
  std::string name{};
  Color zenith{0.35f, 0.71f, 0.97f, 1};  // Reached about 35 degrees above the horizon.
  Color horizon{0.85f, 0.94f, 1, 1};     // Also the colour of the haze.
  Color ground{0.85f, 0.94f, 1, 1};      // Below the horizon.
  Color light{1, 1, 1, 1};               // Tints toon-shaded surfaces.
  float hazeStart = 25;                  // Distances from the camera.
  float hazeEnd = 120;
  float hazeStrength = 0.7f;  // How much of a colour is lost at hazeEnd and beyond.
};
using SkyRef = std::shared_ptr<const Sky>;

inline SkyRef MakeSky(Sky sky) { return std::make_shared<Sky>(std::move(sky)); }

}  // namespace wyldra
