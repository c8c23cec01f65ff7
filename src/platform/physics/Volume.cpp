/*
 * Keeps a Bullet shape, pose and bounding box in step with a collider, and answers from them when
 * two moving volumes met and where a line enters one. Follow has to run first, and again after a
 * change of pose, because the queries work from what it stored.
 */
#include "platform/physics/Volume.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/scene/GameObject.h"

namespace wyldra {
namespace {

constexpr float kMinHalfSize = 0.001f;
/// A world scale wavers by about this much when a parent turns.
constexpr float kSizeTolerance = 0.0005f;
constexpr int kMaxAdvances = 32;

std::shared_ptr<btConvexShape> MakeShape(const Collider::Shape& size) {
  const Vec3 half = glm::max(size.halfSize, kMinHalfSize);
  switch (size.kind) {
    case Collider::Shape::Kind::Sphere:
      return std::make_unique<btSphereShape>(half.x);
    case Collider::Shape::Kind::Capsule:
      // Bullet wants the length between the cap centres: half sizes of 0.5 across and 1 up give
      // radius 0.5 and length 1, which is 2 units tall in all.
      return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    case Collider::Shape::Kind::Box:
      break;
  }
  return std::make_unique<btBoxShape>(ToBullet(half));
}

}  // namespace

void Volume::Follow(const Collider& collider) {
  const GameObject& object = collider.Object();
  const Vec3 scale = object.WorldScale();
  const Collider::Shape wanted = collider.ShapeAt(glm::abs(scale));
  // The comparison is with the size that the present shape was built for, so slow drift adds up
  // until it forces a new one.
  if (!shape || glm::distance(wanted.halfSize, size.halfSize) > kSizeTolerance) {
    size = wanted;
    shape = MakeShape(size);
  }
  const Quat rotation = object.Rotation();
  pose = btTransform(ToBullet(rotation), ToBullet(object.Position() + rotation * (scale * collider.center)));
  shape->getAabb(pose, low, high);
}

float Volume::InnerRadius() const { return std::min({size.halfSize.x, size.halfSize.y, size.halfSize.z}); }

std::optional<float> Volume::FirstTouch(const Volume& other, Vec3 motion, float gap) const {
  // The stored pose is the end of the motion, so the box is stretched backwards: a motion of 3
  // along x lowers the low side by 3 and leaves the high side, apart from the gap.
  const btVector3 sweptLow = low + ToBullet(glm::min(-motion, 0.f) - gap);
  const btVector3 sweptHigh = high + ToBullet(glm::max(-motion, 0.f) + gap);
  if (!TestAabbAgainstAabb2(sweptLow, sweptHigh, other.low, other.high)) return std::nullopt;

  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector detector(shape.get(), other.shape.get(), &simplex, &penetration);
  btGjkPairDetector::ClosestPointInput poses;
  poses.m_transformA = pose;
  poses.m_transformB = other.pose;
  // Two convex shapes cannot meet before they reach the plane between their closest points.
  float time = 0;
  for (int advance = 0; advance < kMaxAdvances && time <= 1; ++advance) {
    poses.m_transformA.setOrigin(pose.getOrigin() - ToBullet(motion * (1 - time)));
    btPointCollector closest;
    detector.getClosestPoints(poses, closest, nullptr);
    // The detector has no answer only for shapes that lie deep inside each other.
    if (!closest.m_hasResult || closest.m_distance <= gap) return time;
    const float approach = -closest.m_normalOnBInWorld.dot(ToBullet(motion));
    if (approach <= 0) break;
    // Aiming for half the gap lands inside it instead of creeping up to its edge: at distance
    // 1.005, gap 0.01 and approach 2, time grows by 0.5.
    time += (closest.m_distance - gap / 2) / approach;
  }
  // That aim can carry time beyond 1 although the volumes end within the gap, so the end pose is
  // tested by itself. The inner call has no motion and goes no deeper.
  if (motion != Vec3(0) && FirstTouch(other, Vec3(0), gap)) return 1.f;
  return std::nullopt;
}

std::optional<float> Volume::Cast(Vec3 from, Vec3 to) const {
  btCollisionObject object;
  btCollisionWorld::ClosestRayResultCallback hit(ToBullet(from), ToBullet(to));
  const btQuaternion unturned = btQuaternion::getIdentity();
  btCollisionWorld::rayTestSingle(btTransform(unturned, ToBullet(from)), btTransform(unturned, ToBullet(to)),
                                  &object, shape.get(), pose, hit);
  return hit.hasHit() ? std::optional(hit.m_closestHitFraction) : std::nullopt;
}

}  // namespace wyldra
