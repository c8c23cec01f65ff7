#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Celebrates each time that its ball enters the goal.
class CheckingGoal : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wyldra
