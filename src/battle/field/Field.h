#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra::field {

// The battlefield: two lanes along z, with a side at each end.
inline constexpr float kLeftLane = -1;
inline constexpr float kRightLane = 1;
inline constexpr float kPlayerLine = 6;
inline constexpr float kComputerLine = 16;

inline constexpr char kPetTag[] = "Pet";
inline constexpr char kShieldTag[] = "Shield";
/// A shot's collider, two levels below its root, and a power shot's, on its root.
inline constexpr char kShotTag[] = "Skill";
inline constexpr char kPowerShotTag[] = "Pow2";
/// With an element, the name of a power shot's template.
inline constexpr char kPowerPrefix[] = "Power";

/// Takes both sides' fighters and shields away.
inline void Clear() {
  for (const char* tag : {kPetTag, kShieldTag}) {
    for (const Ref<GameObject>& object : FindAllByTag(tag)) Destroy(object);
  }
}

}  // namespace wyldra::field
