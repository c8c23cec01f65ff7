#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>
#include <optional>

#include "platform/physics/Collider.h"

namespace wyldra {

/// The space that a collider takes up in the world.
class Volume {
 public:
  /// Takes the collider's present pose and size.
  void Follow(const Collider& collider);

  /// A new shape whenever the size has changed.
  const std::shared_ptr<btConvexShape>& Shape() const { return shape; }
  const btTransform& Pose() const { return pose; }
  float InnerRadius() const;

  /// When, from 0 to 1, the two first came within `gap` of each other, if this one has just moved by `motion`
  /// relative to the other.
  std::optional<float> FirstTouch(const Volume& other, Vec3 motion, float gap) const;
  /// How far along the line, from 0 to 1, it enters the volume.
  std::optional<float> Cast(Vec3 from, Vec3 to) const;

 private:
  Collider::Shape size;
  std::shared_ptr<btConvexShape> shape;
  btTransform pose = btTransform::getIdentity();
  btVector3 low{0, 0, 0};
  btVector3 high{0, 0, 0};
};

}  // namespace wyldra
