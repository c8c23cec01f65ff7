#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// Moves its object by gravity, forces and contacts. Its shape is every collider on the object and on the
/// children that have no body of their own; it needs none. Setting the object's pose teleports it.
class Rigidbody : public Component {
 public:
  /// Kilograms. Changing it keeps the velocity.
  float mass = 1;
  /// The share of the velocity, and of the angular velocity, lost per second.
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  float gravityScale = 1;
  /// A kinematic body goes only where its object is put, and has no velocity.
  bool isKinematic = false;
  /// Contacts do not turn the body.
  bool freezeRotation = false;
  /// Units per second and radians per second, in world axes.
  Vec3 velocity{0};
  Vec3 angularVelocity{0};

  /// Newtons in world axes, acting for the next physics step. Ignored while kinematic, like the next two.
  void AddForce(Vec3 force);
  /// The same in the object's own axes, as they are now.
  void AddRelativeForce(Vec3 force);
  /// Changes the velocity at once by `impulse / mass`.
  void AddImpulse(Vec3 impulse);

 protected:
  void OnEnable() override;

 private:
  friend class PhysicsBody;
  Vec3 pendingForce{0};
};

}  // namespace wyldra
