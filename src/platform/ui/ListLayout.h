#pragma once

#include "platform/ui/Layout.h"

namespace wyldra {

/// One row (left to right) or column (downwards) of children, each at the `size` of its RectTransform.
class ListLayout : public Layout {
 public:
  Axis axis = Axis::Vertical;
  float spacing = 0;
  /// Makes the children as wide as the column, or as tall as the row.
  bool stretchAcross = false;
  /// Shares the length of the list equally among the children, as tabs do.
  bool stretchAlong = false;

 protected:
  Settings CurrentSettings() const override;
  Axis RunAxis() const override { return axis; }
  std::vector<Vec2> Measure(std::span<const Ref<RectTransform>> children, Vec2 room) override;
};

}  // namespace wyldra
