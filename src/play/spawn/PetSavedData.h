#pragma once

#include "core/player/GlobalControl.h"

namespace wyldra {

/// Remembers which pet was chosen when the scene started.
class PetSavedData : public Component {
 public:
  int id = 0;
  std::string name, element, rarity;

  void Start() override {
    const GlobalControl& chosen = GlobalControl::Instance;
    id = chosen.id;
    name = chosen.name;
    element = chosen.element;
    rarity = chosen.rarity;
  }
};

}  // namespace wyldra
