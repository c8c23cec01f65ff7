#pragma once

#include <optional>

#include "core/helpers/SwipeMeter.h"
#include "platform/scene/Component.h"

namespace wyldra {

class BonusCanvasControl;
class PetEatController;

/// What food and toys share: a swipe throws the one in hand, which uses it up and gives the pet its gains.
class ItemSwipe : public Component {
 public:
  /// Newtons for each pixel of the swipe, and newtons times the swipe's seconds.
  float throwForceInXandY = 10;
  float throwForceInZ = 10;
  /// The pet that is sent after the item.
  Ref<PetEatController> petController;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  /// Call it every frame. Gives a swipe that is long enough, unless it began on a control or the bonus popup
  /// is open.
  std::optional<Stroke> PollSwipe();
  /// How many of the item in use are left; 0 when the count is no number.
  static int Remaining();
  /// In the item's own axes.
  Vec3 ForceOf(const Stroke& swipe) const;
  /// Throws the item if it is in hand, one is left and no other of its kind is about. Tells whether it did.
  bool Throw(Vec3 force);

 private:
  /// Once, when the thrown item first meets the ground.
  virtual void Land() = 0;

  SwipeMeter meter;
  Ref<BonusCanvasControl> bonusCanvasControl;
  bool hasLanded = false;
};

}  // namespace wyldra
