/*
 * Lines children up one after another along the axis, stretching them first if asked, and returns
 * corners that the base class turns into positions.
 */
#include "platform/ui/ListLayout.h"

#include <algorithm>

#include "platform/ui/system/Placement.h"

namespace wyldra {

// A setting left out of this array could change without the children being placed again.
Layout::Settings ListLayout::CurrentSettings() const {
  return {static_cast<float>(axis), spacing, static_cast<float>(stretchAcross),
          static_cast<float>(stretchAlong)};
}

std::vector<Vec2> ListLayout::Measure(std::span<const Ref<RectTransform>> children, Vec2 room) {
  const int along = AxisIndex(axis);
  const int across = 1 - along;
  float breadth = 0;
  for (const Ref<RectTransform>& child : children) {
    if (stretchAcross) child->size[across] = room[across];
    // Three children in a room of 320 with a spacing of 10 get (320 + 10) / 3 - 10 = 100 each.
    if (stretchAlong) child->size[along] = (room[along] + spacing) / children.size() - spacing;
    // The child may be a layout that sizes itself.
    ArrangeWidgets(child->Object());
    breadth = std::max(breadth, child->size[across]);
  }

  const Vec2 fraction = AlignmentFraction(alignment);
  const float lean = axis == Axis::Vertical ? fraction.x : 1 - fraction.y;
  std::vector<Vec2> corners;
  Vec2 corner(0);
  for (const Ref<RectTransform>& child : children) {
    corner[across] = (breadth - child->size[across]) * lean;
    corners.push_back(corner);
    corner[along] += child->size[along] + spacing;
  }
  return corners;
}

}  // namespace wyldra
