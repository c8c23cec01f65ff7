#pragma once

#include <vector>

#include "core/helpers/Lookup.h"
#include "platform/scene/Component.h"
#include "play/items/Hand.h"
#include "play/items/ItemUsing.h"

namespace wyldra {

/// Puts the next of the toy in use in hand; on "SpawnManager". It places no goal.
class SpawnToyAuto : public Component {
 public:
  std::vector<Template> toy;
  /// The camera of the current mode.
  Ref<GameObject> Parent;

  void SpawnToyAutoByName() {
    if (const Template& next = FindTemplate(toy, ItemUsing::instance->name)) Hand::HoldToy(next, Parent);
  }
};

}  // namespace wyldra
