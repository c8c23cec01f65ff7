#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

class Text;

/// Puts a toy row's item in hand, and closes the picker. A ball brings a goal with it.
class SpawnToy : public Component {
 public:
  static constexpr std::size_t kGoalPosition = 5;

  /// Named as their items, but for the goal.
  std::vector<Template> toy;
  Ref<Text> toyName;

  void Spawn();
};

}  // namespace wyldra
