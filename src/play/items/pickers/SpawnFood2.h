#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

class Text;

/// Puts a food row's item in hand, and closes the picker.
class SpawnFood2 : public Component {
 public:
  /// Named as their items.
  std::vector<Template> food;
  Ref<Text> foodName;

  void SpawnFood();
};

}  // namespace wyldra
