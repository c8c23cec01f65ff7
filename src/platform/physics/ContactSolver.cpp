#include "platform/physics/ContactSolver.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/scene/GameObject.h"

namespace wyldra {
namespace {

/// Units per second. Slower contacts do not bounce, so that balls come to rest.
constexpr float kBounceThreshold = 1;
/// Entries. Bullet's default pools take megabytes, and it allocates beyond them when it must.
constexpr int kPoolSize = 64;
/// A step is cut into slices in which no solid moves further than this share of its inner radius, so that it
/// cannot pass through thin ground. Bullet's own sweep does not cover compound shapes.
constexpr float kMaxTravelShare = 0.8f;
constexpr float kMaxSlices = 64;
constexpr float kLayoutTolerance = 0.001f;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
  return info;
}

bool IsNear(const btTransform& a, const btTransform& b) {
  return a.getOrigin().distance(b.getOrigin()) < kLayoutTolerance &&
         std::abs(a.getRotation().dot(b.getRotation())) > 1 - kLayoutTolerance;
}

/// The middle of the parts, turned as the body is.
btTransform CenterOfMass(const ContactSolver::Piece& piece) {
  if (!piece.body) return piece.parts.front().volume->Pose();
  const GameObject& object = piece.body->rigidbody->Object();
  btVector3 center = piece.parts.empty() ? ToBullet(object.Position()) : btVector3(0, 0, 0);
  for (const auto& part : piece.parts) center += part.volume->Pose().getOrigin() / piece.parts.size();
  return btTransform(ToBullet(object.Rotation()), center);
}

int SlicesFor(const ContactSolver::Pieces& pieces, float seconds) {
  float slices = 1;
  for (const auto& [id, piece] : pieces) {
    if (!piece.body) continue;
    const float travel = glm::length(piece.body->rigidbody->velocity) * seconds;
    for (const auto& part : piece.parts) {
      slices = std::max(slices, travel / (part.volume->InnerRadius() * kMaxTravelShare));
    }
  }
  return static_cast<int>(std::ceil(std::min(slices, kMaxSlices)));
}

}  // namespace

struct ContactSolver::World {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

/// A piece as Bullet sees it, for as long as its parts keep their sizes and their places in it.
class ContactSolver::Solid {
 public:
  Solid(btDynamicsWorld& world, const Piece& piece, const btTransform& center)
      : world(world), compound(false), rigid(piece.body ? 1 : 0, nullptr, &compound) {
    for (const Part& part : piece.parts) {
      shapes.push_back(part.volume->Shape());
      compound.addChildShape(center.inverseTimes(part.volume->Pose()), shapes.back().get());
    }
    rigid.setWorldTransform(center);
    if (piece.body) rigid.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&rigid);
  }
  ~Solid() { world.removeRigidBody(&rigid); }

  bool Fits(const Piece& piece, const btTransform& center) const {
    if (piece.parts.size() != shapes.size()) return false;
    for (int i = 0; i < std::ssize(shapes); ++i) {
      const Volume& volume = *piece.parts[i].volume;
      if (volume.Shape() != shapes[i]) return false;
      if (!IsNear(center.inverseTimes(volume.Pose()), compound.getChildTransform(i))) return false;
    }
    return true;
  }

  void Load(const Piece& piece, const btTransform& center) {
    rigid.setCenterOfMassTransform(center);
    if (!piece.parts.empty()) {
      rigid.setRestitution(piece.parts.front().collider->bounciness);
      rigid.setFriction(piece.parts.front().collider->friction);
    }
    if (!piece.body) return;

    const Rigidbody& body = *piece.body->rigidbody;
    originOffset = center.invXform(ToBullet(body.Object().Position()));
    btVector3 inertia(0, 0, 0);
    if (!body.freezeRotation && !shapes.empty()) {
      // A compound's own estimate is that of its bounding box, with which a ball would roll like a die.
      (shapes.size() == 1 ? *compound.getChildShape(0) : compound).calculateLocalInertia(body.mass, inertia);
    }
    rigid.setMassProps(body.mass, inertia);
    rigid.updateInertiaTensor();
    rigid.setLinearVelocity(ToBullet(body.velocity));
    rigid.setAngularVelocity(ToBullet(body.angularVelocity));
  }

  void Store(PhysicsBody& body) const {
    body.rigidbody->velocity = FromBullet(rigid.getLinearVelocity());
    body.rigidbody->angularVelocity = FromBullet(rigid.getAngularVelocity());
    const btTransform& center = rigid.getWorldTransform();
    body.EndStep({FromBullet(center * originOffset), glm::normalize(FromBullet(center.getRotation()))});
  }

 private:
  btDynamicsWorld& world;
  std::vector<std::shared_ptr<btConvexShape>> shapes;
  btCompoundShape compound;
  btRigidBody rigid;
  btVector3 originOffset{0, 0, 0};
};

ContactSolver::ContactSolver() : world(std::make_unique<World>()) {
  // Each body applies its own gravity.
  world->dynamics.setGravity({0, 0, 0});
  world->dynamics.getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
  // Overlaps, however shallow, are pushed apart without adding speed to a bounce.
  world->dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
  };
  gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) / 2;
  };
}

ContactSolver::~ContactSolver() = default;

void ContactSolver::Step(const Pieces& pieces, float seconds) {
  std::erase_if(solids, [&](const auto& solid) { return !pieces.contains(solid.first); });
  for (const auto& [id, piece] : pieces) {
    const btTransform center = CenterOfMass(piece);
    auto& solid = solids[id];
    if (!solid || !solid->Fits(piece, center))
      solid = std::make_unique<Solid>(world->dynamics, piece, center);
    solid->Load(piece, center);
  }
  const int slices = SlicesFor(pieces, seconds);
  for (int slice = 0; slice < slices; ++slice) world->dynamics.stepSimulation(seconds / slices, 0);
  for (const auto& [id, piece] : pieces) {
    if (piece.body) solids.at(id)->Store(*piece.body);
  }
}

}  // namespace wyldra
