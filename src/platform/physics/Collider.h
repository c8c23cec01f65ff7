#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// A shape that follows its object's world pose and scale for as long as it is enabled. It belongs to the
/// nearest Rigidbody at or above its object, and is scenery without one.
///
/// When two colliders begin to overlap, at least one being a trigger and at least one having a body,
/// `OnTriggerEnter` goes to the components of both objects and of their bodies' objects. The whole path of a
/// dynamic body is tested, however fast it flies. A solid collider and a trigger often sit side by side: the
/// one to land on the ground, the other to notice it (make it a little larger).
class Collider : public Component {
 public:
  /// In the object's own space.
  Vec3 center{0};
  /// A trigger reports overlaps and stops nothing.
  bool isTrigger = false;
  /// 0 to 1. Of two colliders in contact, the bouncier one decides; their frictions are averaged.
  float bounciness = 0;
  float friction = 0.6f;

  /// A shape in world units.
  struct Shape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 halfSize{0};
  };
  /// The shape under an object's world scale, whose parts are not negative.
  virtual Shape ShapeAt(Vec3 scale) const = 0;

 protected:
  void OnEnable() override;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

  Shape ShapeAt(Vec3 scale) const override;
};

/// Grows with the largest part of the scale.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  Shape ShapeAt(Vec3 scale) const override;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  /// From end to end.
  float height = 2;

  Shape ShapeAt(Vec3 scale) const override;
};

}  // namespace wyldra
