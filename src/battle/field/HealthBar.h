#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace wyldra {

class Slider;

/// The bar above a fighter.
class HealthBar : public Component {
 public:
  Ref<Slider> healthBarSlider;

  /// How far above its feet a pet has its bar. `name` contains the species.
  static float HeightFor(std::string_view name, bool isUserPet);

  void UpdateHealthBar(float health);
  void Start() override;
};

}  // namespace wyldra
