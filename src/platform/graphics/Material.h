#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Texture.h"
#include "platform/math/Math.h"

namespace wyldra {

enum class Shading {
  Toon,      // Two tones with a cool shadow, and a rim light.
  Unlit,     // The colour as it is. The cheapest: use it for large grounds and backdrops.
  Additive,  // Adds light to what is behind it.
};

// How a surface looks. Its colour is `color` x the vertex colour x `mainTexture`.
struct Material {
  std::string name{};
  Color color{1, 1, 1, 1};
  TextureRef mainTexture{};
  Shading shading = Shading::Toon;
  bool transparent = false;  // Blends by alpha, far to near, after everything solid.
  bool doubleSided = false;
  bool hazy = true;        // Fades into the sky's haze with distance.
  float rim = 0.25f;       // Strength of the rim light.
  float softness = 0.06f;  // Width of the step between the tones; 0.5 is a gentle gradient.
  float gloss = 0;         // Strength of a toy-like highlight.
  Color emission{0, 0, 0, 1};
  float outlineWidth =
      0;  // In model units (0.018 suits a pet); draws the mesh twice, and wants smooth normals.
  Color outlineColor{0.23f, 0.16f, 0.30f, 1};
  bool outlineTinted = false;  // Multiplies outlineColor by the colour of the surface beside it.

  bool Blends() const { return transparent || shading == Shading::Additive; }
};
using MaterialRef = std::shared_ptr<const Material>;

inline MaterialRef MakeMaterial(Material material) { return std::make_shared<Material>(std::move(material)); }

}  // namespace wyldra
