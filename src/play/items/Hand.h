#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra {

/// The player's hand: the spot just in front of the camera from which an item is thrown.
namespace Hand {
/// Where terrain mode holds an item, in the camera's space. Camera mode leaves it to the item's template.
inline constexpr Vec3 kHeldPosition{0, -0.3f, 0.594f};
inline constexpr float kHeldMonsterScale = 0.04f;

/// Each hangs a copy from the camera, and takes an item of the other kind away.
void HoldFood(const Template& food, GameObject& camera);
void HoldToy(const Template& toy, GameObject& camera);
/// Moves an unfinished tutorial on to its swipe hint.
void TeachSwipe();
}  // namespace Hand

}  // namespace wyldra
