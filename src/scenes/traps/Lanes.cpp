/*
 * Turns a lane and a depth into a point of the ground through the main camera, and a point back
 * into its nearest lane.
 */
#include "scenes/traps/Lanes.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "platform/graphics/Camera.h"

namespace wyldra::scenes {

namespace {

constexpr std::array<float, kLaneCount> kScreenX{540, 205, 875};

}  // namespace

Vec3 LanePoint(int lane, float z) {
  const Camera& camera = Camera::Main();
  Vec3 onScreen = camera.WorldToScreen({0, 0, z});
  // Just the column changes, so the point keeps the screen height and depth of that z.
  onScreen.x = kScreenX[lane];
  return WithY(camera.ScreenToWorld(onScreen), 0);
}

int LaneOf(Vec3 point) {
  return std::ranges::min(std::views::iota(0, kLaneCount), {},
                          [&](int lane) { return Distance(point, LanePoint(lane, point.z)); });
}

}  // namespace wyldra::scenes
