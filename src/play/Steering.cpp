/*
 * Moves and turns objects one frame at a time, scaling each step by the frame's duration. A wander
 * round is a list of points and an index into it: Scatter must have filled the list before the
 * first Move, which heads for the current point until it is reached.
 */
#include "play/Steering.h"

#include "platform/math/Random.h"
#include "platform/scene/Time.h"
#include "play/PlayNames.h"

namespace wyldra {
namespace {

constexpr int kWanderPoints = 6;
/// The middle of the wander area, as a share of the way from the come-in point to the spawn place.
constexpr float kCenterShare = 0.7f;
constexpr float kArrivalDistance = 0.01f;

}  // namespace

void StepToward(GameObject& mover, Vec3 point, float speed) {
  mover.SetPosition(MoveTowards(mover.Position(), point, speed * Time::DeltaTime()));
}

void TurnToward(GameObject& mover, Vec3 point, float damping) {
  const Vec3 direction = WithY(point - mover.Position(), 0);
  // Straight above or below, no heading is left once y is dropped, so the rotation stays.
  if (direction == Vec3(0)) return;
  mover.SetRotation(Slerp(mover.Rotation(), LookRotation(direction), Time::DeltaTime() * damping));
}

Vec3 OnGround(const GameObject& marker, const GameObject& ground) {
  return WithY(marker.Position(), ground.Position().y);
}

void WanderRound::Scatter(Vec3 comeInPoint, float radius) {
  // Levelled first, so that the points all share the come-in point's height.
  const Vec3 spawnPoint = WithY(FindByTag(PlayTag::kSpawnPlace)->Position(), comeInPoint.y);
  const Vec3 pointCenter = comeInPoint + kCenterShare * (spawnPoint - comeInPoint);
  pointList.clear();
  for (int i = 0; i < kWanderPoints; ++i) {
    const Vec2 offset = Random::InsideUnitCircle() * radius;
    pointList.push_back(pointCenter + Vec3(offset.x, 0, offset.y));
  }
}

void WanderRound::Move(GameObject& mover, float speed, float damping) {
  const Vec3 point = pointList.at(currentPosition);
  if (Distance(mover.Position(), point) <= kArrivalDistance) {
    // The frame of arrival only moves the index on; after 5 it wraps to 0.
    currentPosition = (currentPosition + 1) % pointList.size();
    return;
  }
  StepToward(mover, point, speed);
  TurnToward(mover, point, damping);
}

}  // namespace wyldra
