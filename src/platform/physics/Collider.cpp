/*
 * Registers a collider with the physics world when enabled, and turns its local size and world
 * scale into half extents.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Runtime.h"

namespace wyldra {

void Collider::OnEnable() { Runtime::Current().Get<PhysicsWorld>().Add(*this); }

Collider::Shape BoxCollider::ShapeAt(Vec3 scale) const { return {Shape::Kind::Box, size * scale / 2.f}; }

Collider::Shape SphereCollider::ShapeAt(Vec3 scale) const {
  return {Shape::Kind::Sphere, Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

Collider::Shape CapsuleCollider::ShapeAt(Vec3 scale) const {
  const float width = radius * std::max(scale.x, scale.z);
  // The height includes the round ends: radius 0.5, height 2 and scale (3, 1, 1) give 1.5, not 1.
  return {Shape::Kind::Capsule, {width, std::max(width, height * scale.y / 2), width}};
}

}  // namespace wyldra
