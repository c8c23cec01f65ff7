#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

/// A force worked out from a division by zero would otherwise spoil every contact that the body takes part
/// in.
bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void Rigidbody::AddForce(Vec3 force) {
  if (!isKinematic && IsFinite(force)) pendingForce += force;
}

void Rigidbody::AddRelativeForce(Vec3 force) { AddForce(Object().Rotation() * force); }

void Rigidbody::AddImpulse(Vec3 impulse) {
  if (!isKinematic && IsFinite(impulse)) velocity += impulse / mass;
}

void Rigidbody::OnEnable() { Runtime::Current().Get<PhysicsWorld>().Add(*this); }

}  // namespace wyldra
