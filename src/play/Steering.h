#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

namespace wyldra {

// How pets and monster toys get about. Each call is one frame's worth.

/// The usual rate of turning, per second.
inline constexpr float kTurnDamping = 10;

/// Goes straight, and lands exactly on a point that is nearer than the step. A negative speed backs away.
void StepToward(GameObject& mover, Vec3 point, float speed);
/// Turns about the vertical only.
void TurnToward(GameObject& mover, Vec3 point, float damping = kTurnDamping);

/// The marker's place, raised or lowered onto the ground.
Vec3 OnGround(const GameObject& marker, const GameObject& ground);

/// Six random points between the come-in place and the spawn place, visited in turn for ever.
class WanderRound {
 public:
  /// Draws new points from the shared generator. The position in the round is kept.
  void Scatter(Vec3 comeInPoint, float radius);
  void Move(GameObject& mover, float speed, float damping);

 private:
  std::vector<Vec3> pointList;
  std::size_t currentPosition = 0;
};

}  // namespace wyldra
