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
constexpr float kLeastRise = 8, kMostRise = 11;
/// Nearer, a trap would stand behind the tray; farther, its timer would be hard to read.
constexpr float kNearestZ = 0.8f, kFarthestZ = 5;

}  // namespace

// A throw's force acts for one step, so its velocity is known from the second on.
void ThrowGuide::FixedUpdate() {
  if (lane || body->velocity == Vec3(0)) return;
  const Vec3 from = Object().Position();
  const float gravity = Physics::kGravity * body->gravityScale;
  const float rise = std::clamp(body->velocity.y, kLeastRise, kMostRise);
  const float seconds = (rise + std::sqrt(rise * rise + 2 * gravity * from.y)) / gravity;

  Vec3 aim = WithY(from + body->velocity * seconds, 0);
  aim.z = std::clamp(aim.z, kNearestZ, kFarthestZ);
  lane = FreeLaneNear(aim);
  body->velocity = WithY((LanePoint(*lane, aim.z) - from) / seconds, rise);
  Object().SetRotation(kNoRotation);
}

int ThrowGuide::FreeLaneNear(Vec3 point) {
  std::array<int, kLaneCount> traps{};
  for (const ActiveTrapController& trap : FindAllByType<ActiveTrapController>()) {
    if (!trap.IsClaimed()) ++traps[LaneOf(trap.Object().Position())];
  }
  for (const ThrowGuide& other : FindAllByType<ThrowGuide>()) {
    if (other.lane) ++traps[*other.lane];
  }
  return std::ranges::min(std::views::iota(0, kLaneCount), {}, [&](int each) {
    return std::pair(traps[each], Distance(point, LanePoint(each, point.z)));
  });
}

}  // namespace wyldra::scenes
