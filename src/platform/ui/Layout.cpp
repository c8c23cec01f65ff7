/*
 * Places an object's active children in the block that a subclass measures, and skips the work
 * while the inputs and the sizes of the shown children stay the same. ChildrenWithin picks the
 * children for a window and also narrows the range that the next Arrange checks for new sizes;
 * placing them again widens it to all.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

#include "platform/ui/system/Placement.h"

namespace wyldra {

void Layout::Arrange() {
  if (CurrentInputs() == placedWith && !ShownChildResized()) return;
  PlaceChildren();
  // Read again after placing, because fitContent may have changed this object's own size; the
  // earlier inputs would make the next call place everything again.
  placedWith = CurrentInputs();
}

Layout::Inputs Layout::CurrentInputs() {
  return {CurrentSettings(),          padding, alignment, fitContent, Placement::Of(Object()).size,
          Object().ChildrenRevision()};
}

// A child out of view is not asked: its new size counts from when it comes into view.
bool Layout::ShownChildResized() {
  for (std::size_t i = firstShown; i < endShown; ++i) {
    if (!children[i]) return true;
    if (const Ref<Layout> inner = children[i]->Object().Get<Layout>(); inner && inner->fitContent)
      inner->Arrange();
    if (children[i]->size != sizes[i]) return true;
  }
  return false;
}

void Layout::PlaceChildren() {
  children.clear();
  for (GameObject* child : Object().Children()) {
    if (!child->IsActive() || child->IsDoomed()) continue;
    RectTransform& rect = RectTransform::Of(*child);
    rect.anchorMin = rect.anchorMax = {0, 1};
    children.push_back(rect);
  }

  const Vec2 margins(padding.left + padding.right, padding.top + padding.bottom);
  Vec2 room = Placement::Of(Object()).size - margins;
  // Measure may resize the children, so their sizes are read only after it.
  const std::vector<Vec2> corners = Measure(children, room);
  const int along = AxisIndex(RunAxis());
  Vec2 block(0);
  sizes.clear();
  longest = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    sizes.push_back(children[i]->size);
    block = glm::max(block, corners[i] + sizes[i]);
    longest = std::max(longest, sizes[i][along]);
  }
  if (fitContent) {
    RectTransform::Of(Object()).size[along] = block[along] + margins[along];
    room[along] = block[along];
  }

  const Vec2 fraction = AlignmentFraction(alignment);
  const Vec2 blockCorner =
      Vec2(padding.left, padding.top) + (room - block) * Vec2(fraction.x, 1 - fraction.y);
  starts.clear();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Vec2 corner = blockCorner + corners[i];
    // Turns a y-down corner into a y-up pivot position: corner (10, 20), size (100, 40) and a
    // centred pivot give (60, -40).
    children[i]->anchoredPosition = Vec2(corner.x, -corner.y - sizes[i].y) + sizes[i] * children[i]->pivot;
    starts.push_back(corner[along]);
  }
  firstShown = 0;
  endShown = children.size();
}

std::span<const Ref<RectTransform>> Layout::ChildrenWithin(Rect window) {
  const bool vertical = RunAxis() == Axis::Vertical;
  const float from = vertical ? placedWith.size.y - window.max.y : window.min.x;
  const float to = vertical ? placedWith.size.y - window.min.y : window.max.x;
  // A child that starts more than the longest length before the window also ends before it. Both
  // searches need the starts in ascending order.
  firstShown = std::ranges::lower_bound(starts, from - longest) - starts.begin();
  // For a window far beyond the last child's start the first index can pass the end; this makes
  // the span empty.
  endShown = std::max<std::size_t>(firstShown, std::ranges::upper_bound(starts, to) - starts.begin());
  return std::span(children).subspan(firstShown, endShown - firstShown);
}

}  // namespace wyldra
