#pragma once

#include <functional>

#include "art/modelling/Shape.h"
#include "platform/graphics/MeshRenderer.h"

namespace wyldra::art {

// Moves one mesh of an effect as a function of the time since it was last shown.
class Ornament : public Component {
 public:
  struct Placement {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    Color tint{};
  };
  using Motion = std::function<Placement(float seconds)>;

  // Gives `parent` a child that shows the mesh in that motion.
  static void AddTo(GameObject& parent, MeshRef mesh, MaterialRef material, Motion motion);

  explicit Ornament(Motion motion) : motion(std::move(motion)) {}

  void OnEnable() override;
  void Update() override;

 private:
  void Place();

  Motion motion;
  float seconds = 0;
};

// Outlined and toon-shaded, like the toys.
MaterialRef SolidLook();
// Unlit, two-sided and blended by the vertices' alpha.
MaterialRef LightLook();

}  // namespace wyldra::art
