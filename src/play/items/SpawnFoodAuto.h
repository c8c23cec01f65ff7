#pragma once

#include <vector>

#include "core/helpers/Lookup.h"
#include "platform/scene/Component.h"
#include "play/items/Hand.h"
#include "play/items/ItemUsing.h"

namespace wyldra {

/// Puts the next of the food in use in hand; on "SpawnManager".
class SpawnFoodAuto : public Component {
 public:
  std::vector<Template> food;
  /// The camera of the current mode.
  Ref<GameObject> Parent;

  void SpawnFoodAutoByName() {
    if (const Template& next = FindTemplate(food, ItemUsing::instance->name)) Hand::HoldFood(next, Parent);
  }
};

}  // namespace wyldra
