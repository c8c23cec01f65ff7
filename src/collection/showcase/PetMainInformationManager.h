#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Slides the shown pet's further figures in from the left of the hub.
class PetMainInformationManager : public Component {
 public:
  /// Anchored positions of the panel.
  static constexpr Vec2 kShown{268.15f, 600};
  static constexpr Vec2 kParked{-675, 600};

  Ref<GameObject> PetMainInformationCanvas;

  /// Opens or closes.
  void ButtonInforPetInMain();
  void OpenPetMainInformationCanvas();
  void ClosePetMainInformationCanvas();

 private:
  bool isOpen = false;
};

}  // namespace wyldra
