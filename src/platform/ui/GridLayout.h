#pragma once

#include "platform/ui/Layout.h"

namespace wyldra {

/// Equal cells, left to right and then downwards.
class GridLayout : public Layout {
 public:
  Vec2 cellSize{200, 200};
  Vec2 spacing{0, 0};
  /// 0 for as many as fit.
  int columns = 0;
  /// Makes the cells as wide as the columns allow.
  bool stretchCells = false;
  /// Takes fewer than `columns` when that many cells of `cellSize` don't fit.
  bool wrapsToFit = false;

 protected:
  Settings CurrentSettings() const override;
  Axis RunAxis() const override { return Axis::Vertical; }
  std::vector<Vec2> Measure(std::span<const Ref<RectTransform>> children, Vec2 room) override;
};

}  // namespace wyldra
