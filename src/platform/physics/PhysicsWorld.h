#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/ContactSolver.h"
#include "platform/physics/Physics.h"
#include "platform/scene/System.h"

namespace wyldra {

/// Steps the live bodies and colliders, in the order in which they were enabled, and reports trigger entries.
class PhysicsWorld : public System {
 public:
  /// They drop out by themselves when they stop being live. A collider added again enters its triggers anew.
  void Add(Rigidbody& rigidbody);
  void Add(Collider& collider);

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

  void FixedStep() override;
  void BeforeUpdate() override;

 private:
  using Id = std::uint64_t;

  struct BodyEntry {
    Id id;
    PhysicsBody body;
  };
  struct ColliderEntry {
    Id id;
    Ref<Collider> collider;
    Volume volume;
    /// Found anew in each step; null for scenery.
    BodyEntry* owner = nullptr;

    bool IsDynamic() const { return owner && !owner->body.rigidbody->isKinematic; }
    Vec3 Motion() const { return owner ? owner->body.Motion() : Vec3(0); }
  };
  struct Side {
    Ref<Collider> collider;
    Ref<GameObject> bodyObject;
  };
  struct Entering {
    float time;
    Side first;
    Side second;
  };

  void DropDead();
  BodyEntry* OwnerOf(const Collider& collider);
  void MoveBodies();
  std::vector<Entering> FindEnterings();
  static std::vector<Component*> ListenersOf(const Side& side);

  Id nextId = 0;
  std::list<BodyEntry> bodies;
  std::vector<ColliderEntry> colliders;
  std::set<std::pair<Id, Id>> overlaps;
  /// Exists only while some body is dynamic.
  std::unique_ptr<ContactSolver> solver;
};

}  // namespace wyldra
