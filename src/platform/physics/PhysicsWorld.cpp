/*
 * Runs the simulation in fixed steps and tells components when a collider enters a trigger. A step
 * drops what is no longer live, lets the bodies begin, finds the body that carries each collider,
 * hands the solid ones to the contact solver and then looks for trigger pairs that met on the way.
 * The order matters: owners are found through bodies that must be live, and entries are judged
 * from the poses after the solver's step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/scene/Fault.h"
#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

// Colliders enter at the first distance and leave at the second, so one at rest does not enter over and over.
constexpr float kEnterGap = 0.01f;
constexpr float kLeaveGap = 0.03f;

template <class T>
bool IsLive(const Ref<T>& component) {
  return component && component->IsLive();
}

void Notify(const std::vector<Component*>& listeners, Collider& other) {
  for (Component* listener : listeners)
    RunGuarded(typeid(*listener), [&] { listener->OnTriggerEnter(other); });
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
  return Runtime::Current().Get<PhysicsWorld>().Raycast(ray, maxDistance);
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
  bodies.remove_if([&](const BodyEntry& entry) { return entry.body.rigidbody.Get() == &rigidbody; });
  bodies.push_back({nextId++, PhysicsBody(rigidbody)});
}

// Ids only grow and new entries go to the back, so the list stays sorted by id and a pair has the
// same key in each step. A fresh id also matches no recorded overlap.
void PhysicsWorld::Add(Collider& collider) {
  std::erase_if(colliders, [&](const ColliderEntry& entry) { return entry.collider.Get() == &collider; });
  colliders.push_back({nextId++, collider});
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance) {
  std::optional<RaycastHit> nearest;
  for (ColliderEntry& entry : colliders) {
    if (!IsLive(entry.collider)) continue;
    entry.volume.Follow(*entry.collider);
    const auto share = entry.volume.Cast(ray.origin, ray.origin + ray.direction * maxDistance);
    if (!share) continue;
    // The cast gives a share of the line: 0.25 of a `maxDistance` of 20 is a distance of 5,
    // provided that the direction has unit length.
    const float distance = *share * maxDistance;
    if (nearest && nearest->distance <= distance) continue;
    nearest = RaycastHit{entry.collider, ray.origin + ray.direction * distance, distance};
  }
  return nearest;
}

void PhysicsWorld::FixedStep() {
  DropDead();
  // Overlaps left after the last body has gone need one more step, in which FindEnterings empties
  // the set, since without owners it skips each pair.
  if (bodies.empty() && overlaps.empty()) return;

  for (BodyEntry& entry : bodies) entry.body.BeginStep(Time::kFixedDelta);
  for (ColliderEntry& entry : colliders) {
    entry.owner = OwnerOf(*entry.collider);
    entry.volume.Follow(*entry.collider);
  }
  MoveBodies();

  for (const Entering& entering : FindEnterings()) {
    // An earlier entry of this step may have used a collider up, but both sides of one entry hear of it.
    if (!IsLive(entering.first.collider) || !IsLive(entering.second.collider)) continue;
    // Both lists are gathered before either side is told, because only live components are
    // collected and the first side's callbacks may switch off the second's.
    const auto firstListeners = ListenersOf(entering.first);
    const auto secondListeners = ListenersOf(entering.second);
    Notify(firstListeners, *entering.second.collider);
    Notify(secondListeners, *entering.first.collider);
  }
}

void PhysicsWorld::BeforeUpdate() {
  for (BodyEntry& entry : bodies) {
    if (IsLive(entry.body.rigidbody)) entry.body.Show(Time::FixedStepFraction());
  }
}

void PhysicsWorld::DropDead() {
  bodies.remove_if([](const BodyEntry& entry) { return !IsLive(entry.body.rigidbody); });
  std::erase_if(colliders, [](const ColliderEntry& entry) { return !IsLive(entry.collider); });
}

PhysicsWorld::BodyEntry* PhysicsWorld::OwnerOf(const Collider& collider) {
  for (const GameObject* object = &collider.Object(); object; object = object->Parent()) {
    for (BodyEntry& entry : bodies) {
      if (&entry.body.rigidbody->Object() == object) return &entry;
    }
  }
  return nullptr;
}

void PhysicsWorld::MoveBodies() {
  ContactSolver::Pieces pieces;
  for (BodyEntry& entry : bodies) {
    if (!entry.body.rigidbody->isKinematic) pieces[entry.id].body = &entry.body;
  }
  if (pieces.empty()) return solver.reset();

  for (const ColliderEntry& entry : colliders) {
    if (entry.collider->isTrigger) continue;
    // Bodies and colliders draw their ids from one counter, so the keys cannot clash. Scenery and
    // the colliders of kinematic bodies each get a piece of their own.
    pieces[entry.IsDynamic() ? entry.owner->id : entry.id].parts.push_back(
        {entry.collider.Get(), &entry.volume});
  }
  if (!solver) solver = std::make_unique<ContactSolver>();
  solver->Step(pieces, Time::kFixedDelta);
  for (ColliderEntry& entry : colliders) {
    if (entry.IsDynamic()) entry.volume.Follow(*entry.collider);
  }
}

std::vector<PhysicsWorld::Entering> PhysicsWorld::FindEnterings() {
  const auto sideOf = [](const ColliderEntry& entry) {
    return Side{entry.collider, entry.owner ? &entry.owner->body.rigidbody->Object() : nullptr};
  };
  const auto before = std::exchange(overlaps, {});
  std::vector<Entering> enterings;
  for (auto a = colliders.begin(); a != colliders.end(); ++a) {
    for (auto b = std::next(a); b != colliders.end(); ++b) {
      // Two pieces of scenery both have a null owner, so they are skipped like two colliders of
      // one body.
      if (a->owner == b->owner || !(a->collider->isTrigger || b->collider->isTrigger)) continue;
      const std::pair ids(a->id, b->id);
      if (!before.contains(ids)) {
        const auto time = a->volume.FirstTouch(b->volume, a->Motion() - b->Motion(), kEnterGap);
        if (!time) continue;
        enterings.push_back({*time, sideOf(*a), sideOf(*b)});
      }
      // A pair 0.02 apart is too far to enter, but one recorded earlier stays recorded and is not
      // reported again. One that touched and flew on past the leave gap is reported without being
      // recorded.
      if (a->volume.FirstTouch(b->volume, Vec3(0), kLeaveGap)) overlaps.insert(ids);
    }
  }
  std::ranges::stable_sort(enterings, {}, &Entering::time);
  return enterings;
}

std::vector<Component*> PhysicsWorld::ListenersOf(const Side& side) {
  std::vector<Component*> listeners;
  const auto collect = [&](const GameObject& object) {
    for (const auto& component : object.Components()) {
      if (component->IsLive()) listeners.push_back(component.get());
    }
  };
  collect(side.collider->Object());
  if (side.bodyObject && side.bodyObject.Get() != &side.collider->Object()) collect(*side.bodyObject);
  return listeners;
}

}  // namespace wyldra
