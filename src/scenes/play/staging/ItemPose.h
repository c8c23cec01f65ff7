#pragma once

#include "platform/scene/Component.h"

namespace wyldra::scenes {

/// Places an item's model. The item itself leans forward, since a throw pushes it along its own up axis; the
/// model sways upright in the hand, and stands upright afterwards unless it rolls.
class ItemPose : public Component {
 public:
  Ref<GameObject> model;
  /// How far the model's origin is above the item's, as a share of its size: in hand, and once thrown.
  float liftInHand = 0, liftThrown = 0;
  /// Once thrown: towards the player, with the item as it rolls, or the way that the item walks.
  enum class Facing { Player, Rolling, Ahead } facing = Facing::Player;

  void LateUpdate() override;

 private:
  float age = 0;
  Quat towardsPlayer = kNoRotation;
};

}  // namespace wyldra::scenes
