/*
 * Scrolls content by keeping one offset, which touches, coasting and direct calls change and
 * Arrange then limits and turns into a position. While a finger is down, Update only tracks its
 * speed, since OnTouchMove has already moved the content; after release, Update spends that speed.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/system/Placement.h"

namespace wyldra {
namespace {

// Rates per second at which a coasting list loses its speed, and a held one takes on the finger's.
constexpr float kFriction = 3;
constexpr float kGrip = 30;
// Canvas units per second.
constexpr float kRestSpeed = 20;
constexpr float kCoastingSpeed = 300;
constexpr float kTopSpeed = 9000;

}  // namespace

float ScrollList::MaxOffset() const {
  if (!content) return 0;
  const int along = AxisIndex(axis);
  return std::max(0.f, content->size[along] - Placement::Of(Object()).size[along]);
}

void ScrollList::Arrange() {
  if (!content) return;
  const bool vertical = axis == Axis::Vertical;
  content->anchorMin = {0, vertical ? 1 : 0};
  content->anchorMax = {vertical ? 1 : 0, 1};
  content->pivot = {0, 1};
  // The anchors stretch across the list, so an added size of 0 makes the content exactly as broad
  // as the list.
  content->size[1 - AxisIndex(axis)] = 0;
  // Must run before the clamp: a layout that fits its content changes the length that MaxOffset
  // reads.
  ArrangeWidgets(content->Object());
  offset = std::clamp(offset, 0.f, MaxOffset());
  content->anchoredPosition = vertical ? Vec2(0, offset) : Vec2(-offset, 0);
}

void ScrollList::ScrollTo(GameObject& descendant) {
  Placement::Arranged(descendant);
  // In the list's own units, so that it works while the list's panel is still scaled to nothing.
  std::vector<const GameObject*> path;
  for (const GameObject* at = &descendant; at != &Object(); at = at->Parent()) {
    if (!at) return;
    path.push_back(at);
  }
  const Vec2 size = Placement::Of(Object()).size;
  Placement placement{size};
  for (auto at = path.rbegin(); at != path.rend(); ++at)
    placement = placement.Child(**at, (*at)->Get<RectTransform>().Get());

  const Rect box = placement.Bounds();
  const bool vertical = axis == Axis::Vertical;
  const float before = vertical ? size.y - box.max.y : box.min.x;
  const float beyond = vertical ? -box.min.y : box.max.x - size.x;
  // In a list 400 high, a box from -60 to 40 has 360 before it and 60 beyond, so the list moves by
  // 60. A box in view gives 0, and one longer than the list stops with its start at the edge.
  ScrollBy(std::min(before, std::max(beyond, 0.f)));
}

void ScrollList::ScrollBy(float distance) {
  speed = 0;
  offset += distance;
  Arrange();
}

void ScrollList::Update() {
  const float seconds = Time::DeltaTime();
  const float dragged = std::exchange(draggedThisFrame, 0.f);
  if (held && seconds > 0) {
    // At 60 frames per second exp(-0.5) keeps about 61% of the old speed and takes the rest from
    // the finger. A finger resting before release thus lets the speed fade.
    speed =
        std::clamp(std::lerp(dragged / seconds, speed, std::exp(-kGrip * seconds)), -kTopSpeed, kTopSpeed);
  } else if (speed != 0) {
    const float wanted = offset += speed * seconds;
    Arrange();
    speed *= std::exp(-kFriction * seconds);
    // Arrange limits the offset, so a difference means that the list has hit an end.
    if (offset != wanted || std::abs(speed) < kRestSpeed) speed = 0;
  }
}

float ScrollList::Depth(Vec2 point) const {
  const Placement placement = Placement::Of(Object());
  const Vec2 local = placement.ToLocal(point);
  return axis == Axis::Vertical ? placement.size.y - local.y : local.x;
}

void ScrollList::OnTouchDown(Vec2 point) {
  held = true;
  speed = 0;
  fingerDepth = Depth(point);
}

void ScrollList::OnTouchMove(Vec2 point) {
  const float before = std::exchange(fingerDepth, Depth(point));
  offset += before - fingerDepth;
  draggedThisFrame += before - fingerDepth;
  Arrange();
}

bool ScrollList::KeepsDrag(Vec2 direction) const {
  const int along = AxisIndex(axis);
  return std::abs(direction[along]) >= std::abs(direction[1 - along]) && MaxOffset() > 0;
}

bool ScrollList::IsCoasting() const { return !held && std::abs(speed) > kCoastingSpeed; }

}  // namespace wyldra
