#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class PetSelection;

/// Changes the hub's pet once for each sideways swipe: to the left for the next one.
class Swipe : public Component {
 public:
  /// The object that carries the PetSelection.
  static constexpr char kPetGroup[] = "ChangePetGroup";

  /// How far the finger must go, in screen pixels.
  float swipeRage = 0;

  void Start() override;
  void Update() override;

 private:
  void Follow(Vec2 way);

  Ref<PetSelection> petSelection;
  Vec2 startTouchPosition{0};
  /// The gesture is used up.
  bool stopTouch = false;
};

}  // namespace wyldra
