/*
 * Moves an object along a way from NavMesh, one stride per frame. Plan stores the corners
 * reversed, so the next one comes off the back while the destination waits at the front.
 * `position` records where the agent left its object; Update compares the two to notice a move
 * made by others and then plans again.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/navigation/NavMesh.h"

namespace wyldra {
namespace {

/// A larger difference from where the agent left its object means that someone else has moved it.
constexpr float kMovedDistance = 0.001f;

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // The dot of two unit quaternions is the cosine of half the angle. Its sign is dropped because a
  // quaternion and its negative are the same rotation, and rounding above 1 would be outside the
  // range of acos.
  const float degrees = 2 * glm::degrees(std::acos(std::min(1.f, std::abs(glm::dot(from, to)))));
  return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

}  // namespace

bool NavMeshAgent::SetDestination(Vec3 target) {
  if (!IsLive()) return false;
  Plan(target);
  return !corners.empty();
}

float NavMeshAgent::RemainingDistance() const {
  float length = 0;
  Vec3 from = position;
  for (const Vec3& corner : corners | std::views::reverse)
    length += Distance(std::exchange(from, corner), corner);
  return length;
}

void NavMeshAgent::Start() {
  // With no destination, a way to its own position just sets the object on the ground.
  if (corners.empty()) Plan(Object().Position());
}

void NavMeshAgent::Update() {
  GameObject& object = Object();
  if (Distance(object.Position(), position) > kMovedDistance) {
    // The goal is the end of the last way found, not the target first asked for.
    Plan(corners.empty() ? object.Position() : corners.front());
  }
  if (RemainingDistance() <= stoppingDistance) return;

  const Vec3 before = position;
  // One stride may pass several corners: with a stride of 5 and a corner 2 away, 3 remain for the
  // next.
  for (float stride = speed * Time::DeltaTime(); stride > 0 && !corners.empty();) {
    const float toCorner = Distance(position, corners.back());
    position = MoveTowards(position, corners.back(), stride);
    if (toCorner <= stride) corners.pop_back();
    stride -= toCorner;
  }
  // Without a step there is no direction to face, and LookRotation would answer with no rotation.
  if (position == before) return;
  object.SetPosition(position);
  object.SetRotation(
      RotateTowards(object.Rotation(), LookRotation(position - before), angularSpeed * Time::DeltaTime()));
}

void NavMeshAgent::OnDisable() { corners.clear(); }

void NavMeshAgent::Plan(Vec3 target) {
  corners = NavMesh::FindPath(Object().Position(), target);
  std::ranges::reverse(corners);
  if (!corners.empty()) Object().SetPosition(corners.back());
  // Read back from the object, so that this placement is not taken for a move by others.
  position = Object().Position();
}

}  // namespace wyldra
