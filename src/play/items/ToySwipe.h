#pragma once

#include "play/items/ItemSwipe.h"

namespace wyldra {

/// Throws a toy.
class ToySwipe : public ItemSwipe {
 public:
  /// The toy has landed.
  bool canPlay = false;
  /// Cleared when the pet's AttackToy has reached it.
  bool isRun = true;

  void Update() override;

 private:
  void Land() override;
  void HoldNext() override;
};

}  // namespace wyldra
