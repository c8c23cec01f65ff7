/*
 * Keeps touching fingers in order of arrival and turns a move of either of the first two into a
 * pinch.
 */
#include "desktop/window/Fingers.h"

#include <algorithm>

namespace wyldra::desktop {

void Fingers::Down(std::int64_t id, Vec2 point) {
  Up(id);
  down.push_back({id, point});
}

std::optional<PinchGesture> Fingers::Move(std::int64_t id, Vec2 point) {
  const auto finger = std::ranges::find(down, id, &Finger::id);
  if (finger == down.end()) return std::nullopt;
  const bool pinching = down.size() >= 2 && finger - down.begin() < 2;
  const float before = pinching ? glm::distance(down[0].point, down[1].point) : 0;
  finger->point = point;
  if (before <= 0) return std::nullopt;
  // With fingers at (0, 0) and (100, 0), moving the second to (150, 0) gives a factor of 1.5
  // around (75, 0).
  return PinchGesture{glm::distance(down[0].point, down[1].point) / before,
                      (down[0].point + down[1].point) / 2.f};
}

void Fingers::Up(std::int64_t id) {
  std::erase_if(down, [id](const Finger& finger) { return finger.id == id; });
}

}  // namespace wyldra::desktop
