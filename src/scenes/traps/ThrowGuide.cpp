#include "scenes/traps/ThrowGuide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "scenes/traps/Lanes.h"
#include "traps/placed/ActiveTrapController.h"

namespace wyldra::scenes {

namespace {

/// Units per second upwards: enough to clear a standing trap, too little to leave the top of the screen.
constexpr float kLeastRise = 10, kMostRise = 11;
/// Nearer, a trap would stand behind the tray; farther, its timer would be hard to read.
constexpr float kNearestZ = 0.8f, kFarthestZ = 5;

}  // namespace

// A throw's force acts for one step, so its velocity is known from the second on. The course is corrected all
// the way up, since the object's position lags its body's by up to a step, which is far after a wild swipe.
void ThrowGuide::FixedUpdate() {
  if (!target && body->velocity != Vec3(0)) PickTarget();
  if (!target || body->velocity.y <= 0) return;
  body->velocity = WithY((*target - Object().Position()) / SecondsToGround(), body->velocity.y);
}

void ThrowGuide::PickTarget() {
  body->velocity.y = std::clamp(body->velocity.y, kLeastRise, kMostRise);
  Vec3 aim = WithY(Object().Position() + body->velocity * SecondsToGround(), 0);
  aim.z = std::clamp(aim.z, kNearestZ, kFarthestZ);
  target = LanePoint(FreeLaneNear(aim), aim.z);
  Object().SetRotation(kNoRotation);
}

float ThrowGuide::SecondsToGround() const {
  const float gravity = Physics::kGravity * body->gravityScale;
  const float rise = body->velocity.y;
  return (rise + std::sqrt(rise * rise + 2 * gravity * Object().Position().y)) / gravity;
}

int ThrowGuide::FreeLaneNear(Vec3 point) {
  std::array<int, kLaneCount> traps{};
  for (const ActiveTrapController& trap : FindAllByType<ActiveTrapController>()) {
    if (!trap.IsClaimed()) ++traps[LaneOf(trap.Object().Position())];
  }
  for (const ThrowGuide& other : FindAllByType<ThrowGuide>()) {
    if (other.target) ++traps[LaneOf(*other.target)];
  }
  return std::ranges::min(std::views::iota(0, kLaneCount), {}, [&](int each) {
    return std::pair(traps[each], Distance(point, LanePoint(each, point.z)));
  });
}

}  // namespace wyldra::scenes
