/*
 * Carries a body's velocity and pose from step to step, while its object shows a blend of the last
 * two poses. BeginStep returns the object to the newest pose and applies forces to the velocity,
 * EndStep records the pose reached, and Show blends. Before blending, Show takes over what other
 * code did to the object since it was last placed.
 */
#include "platform/physics/PhysicsBody.h"

#include <algorithm>
#include <utility>

#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace wyldra {
namespace {

/// A move longer than this puts the body exactly there; a shorter one nudges it along its flight.
constexpr float kTeleportDistance = 0.25f;

}  // namespace

void PhysicsBody::BeginStep(float seconds) {
  Rigidbody& body = *rigidbody;
  const Vec3 force = std::exchange(body.pendingForce, Vec3(0));
  if (body.isKinematic) {
    moving = false;
    body.velocity = body.angularVelocity = Vec3(0);
    return;
  }
  if (!std::exchange(moving, true)) previous = current = shown = ObjectPose();
  Show(1);

  const Vec3 gravity{0, body.useGravity ? -Physics::kGravity * body.gravityScale : 0, 0};
  body.velocity += (gravity + force / body.mass) * seconds;
  // Drag 3 over 0.5 s would give a factor of -0.5; the floor of 0 stops the body instead of
  // reversing it.
  body.velocity *= std::max(0.f, 1 - body.drag * seconds);
  body.angularVelocity *= std::max(0.f, 1 - body.angularDrag * seconds);
}

void PhysicsBody::EndStep(const Pose& reached) {
  previous = std::exchange(current, reached);
  Place(current);
}

void PhysicsBody::Show(float blend) {
  if (!moving || rigidbody->isKinematic) return;
  AdoptChanges();
  Place({glm::mix(previous.position, current.position, blend),
         glm::slerp(previous.rotation, current.rotation, blend)});
}

void PhysicsBody::AdoptChanges() {
  const Pose pose = ObjectPose();
  const Vec3 moved = pose.position - shown.position;
  if (glm::length(moved) > kTeleportDistance) {
    previous.position = current.position = pose.position;
  } else {
    previous.position += moved;
    current.position += moved;
  }
  if (pose.rotation != shown.rotation) previous.rotation = current.rotation = pose.rotation;
}

void PhysicsBody::Place(const Pose& pose) {
  GameObject& object = rigidbody->Object();
  object.SetPosition(pose.position);
  object.SetRotation(pose.rotation);
  // Read back, not copied from the argument, so that rounding in the object's transform does not
  // pass for an outside change in AdoptChanges.
  shown = ObjectPose();
}

PhysicsBody::Pose PhysicsBody::ObjectPose() const {
  const GameObject& object = rigidbody->Object();
  return {object.Position(), object.Rotation()};
}

}  // namespace wyldra
