#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Shows a newcomer how to throw a trap, and then how to claim it.
class TutorialSetTrap : public Component {
 public:
  static bool IsUnfinished();

  Ref<GameObject> tutSwipeRing, tutClaimTrap;

  void OpenTutSwipeRing();
  void CloseTutSwipeRing();
  void OpenTutClaimTrap();
  /// Finishes the tutorial for good.
  void CloseTutClaimTrap();

  void Start() override;
};

}  // namespace wyldra
