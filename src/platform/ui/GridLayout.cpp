/*
 * Places children in equal cells, row by row, after working out how many columns the room allows.
 * Corners are measured from the top left, with y growing downwards.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

namespace wyldra {

Layout::Settings GridLayout::CurrentSettings() const {
  return {cellSize.x,
          cellSize.y,
          spacing.x,
          spacing.y,
          static_cast<float>(columns),
          static_cast<float>(stretchCells),
          static_cast<float>(wrapsToFit)};
}

std::vector<Vec2> GridLayout::Measure(std::span<const Ref<RectTransform>> children, Vec2 room) {
  // n cells have only n - 1 gaps, so one gap is added to the room: 650 wide with cells of 200 and
  // spacing 20 gives 670 / 220, so 3.
  const int fitting = static_cast<int>((room.x + spacing.x) / std::max(1.f, cellSize.x + spacing.x));
  const bool takesColumns = columns > 0 && !(wrapsToFit && fitting < columns);
  const int across = takesColumns ? columns : std::max(1, fitting);
  Vec2 cell = cellSize;
  // The same sum reversed: 670 / 3 - 20 makes each of the three cells about 203 wide.
  if (stretchCells) cell.x = (room.x + spacing.x) / across - spacing.x;

  std::vector<Vec2> corners;
  for (int i = 0; i < std::ssize(children); ++i) {
    children[i]->size = cell;
    corners.push_back(Vec2(i % across, i / across) * (cell + spacing));
  }
  return corners;
}

}  // namespace wyldra
