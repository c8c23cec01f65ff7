#pragma once

#include <optional>

#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Ref.h"

namespace wyldra {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

namespace Physics {

/// Units per second squared, downwards.
inline constexpr float kGravity = 9.81f;

/// The nearest enabled collider along the ray, triggers included. One that holds the ray's origin is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1000);

}  // namespace Physics
}  // namespace wyldra
