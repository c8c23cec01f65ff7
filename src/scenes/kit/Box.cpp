/*
 * Turns margins, corners and bands into anchor boxes, and creates the groups, rows, columns, grids
 * and scrolling lists that are laid out with them. Group is the base: it adds a child and has
 * Place copy the box onto it, and the other containers add a layout component on top. Here y grows
 * upwards, so distances from the top become negative positions.
 */
#include "scenes/kit/Box.h"

#include "platform/ui/GridLayout.h"
#include "platform/ui/ListLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"

namespace wyldra::kit {

namespace {

ListLayout& List(GameObject& parent, const Box& box, Axis axis, float spacing) {
  ListLayout& list = Group(parent, axis == Axis::Vertical ? "Column" : "Row", box).Add<ListLayout>();
  list.axis = axis;
  list.spacing = spacing;
  return list;
}

// Finishes both kinds of scrolling list. The content must already have a Layout, which is set to
// grow with its children so that it can become longer than the window it scrolls in.
GameObject& Scroll(ScrollList& list, GameObject& content, std::string name) {
  content.name = std::move(name);
  content.Get<Layout>()->fitContent = true;
  list.content = RectTransform::Of(content);
  return content;
}

}  // namespace

Box Fill(float margin) { return Fill(margin, margin, margin, margin); }

// Counts on the box's default anchors stretching over the parent, with a centred pivot. Fill(80,
// 0, 0, 0) gives a size of -80 and a shift of 40 to the right, which leaves the right edge in
// place.
Box Fill(float left, float top, float right, float bottom) {
  return {.position = {(left - right) / 2, (bottom - top) / 2}, .size = {-left - right, -top - bottom}};
}

// The inset points inwards from the chosen edge: {6, 6} at the bottom right becomes (-6, 6). Along
// an axis that is centred, positive means right or up.
Box At(Alignment where, Vec2 size, Vec2 inset) {
  const Vec2 anchor = AlignmentFraction(where);
  const Vec2 inwards{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
  return {anchor, anchor, anchor, inset * inwards, size};
}

// The width is relative to the parent: sides of 20 give -40. A negative inset lifts the band above
// the parent's top edge.
Box TopBand(float height, float inset, float sides) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -inset}, {-2 * sides, height}};
}

Box BottomBand(float height, float inset, float sides) {
  return {{0, 0}, {1, 0}, {0.5f, 0}, {0, inset}, {-2 * sides, height}};
}

// Overwrites all five values, so it can also move an object that has been placed before.
void Place(GameObject& object, const Box& box) {
  RectTransform& rect = RectTransform::Of(object);
  rect.anchorMin = box.anchorMin;
  rect.anchorMax = box.anchorMax;
  rect.pivot = box.pivot;
  rect.anchoredPosition = box.position;
  rect.size = box.size;
}

GameObject& Group(GameObject& parent, std::string name, const Box& box) {
  GameObject& object = parent.AddChild(std::move(name));
  Place(object, box);
  return object;
}

GameObject& Column(GameObject& parent, const Box& box, float spacing) {
  ListLayout& list = List(parent, box, Axis::Vertical, spacing);
  list.stretchAcross = true;
  return list.Object();
}

GameObject& Row(GameObject& parent, const Box& box, float spacing, Alignment alignment) {
  ListLayout& list = List(parent, box, Axis::Horizontal, spacing);
  list.alignment = alignment;
  return list.Object();
}

GameObject& EvenRow(GameObject& parent, const Box& box, float spacing) {
  ListLayout& list = List(parent, box, Axis::Horizontal, spacing);
  list.stretchAcross = list.stretchAlong = true;
  return list.Object();
}

GameObject& Grid(GameObject& parent, const Box& box, int columns, Vec2 cell, float spacing) {
  GridLayout& grid = Group(parent, "Grid", box).Add<GridLayout>();
  grid.columns = columns;
  grid.cellSize = cell;
  // A cell width of 0 asks for cells stretched to share the width.
  grid.stretchCells = cell.x == 0;
  grid.spacing = Vec2(spacing);
  // A stretched box can have a size of 0 as well, and there it means the parent's full height.
  // Hence the check that both anchors are equal before the height is left to the content.
  grid.fitContent = box.size.y == 0 && box.anchorMin.y == box.anchorMax.y;
  return grid.Object();
}

GameObject& ScrollGrid(GameObject& parent, std::string name, const Box& box, int columns, float rowHeight) {
  ScrollList& list = Group(parent, name + "Scroll", box).Add<ScrollList>();
  // The zero-height band is pinned to the top and grows downwards with its rows.
  GameObject& grid = Grid(list.Object(), TopBand(0), columns, {0, rowHeight});
  grid.Get<Layout>()->padding = {.top = kGap, .bottom = kMargin};
  grid.Get<Layout>()->alignment = Alignment::TopLeft;
  return Scroll(list, grid, std::move(name));
}

GameObject& ScrollRow(GameObject& parent, std::string name, const Box& box) {
  ScrollList& list = Group(parent, name + "Scroll", box).Add<ScrollList>();
  list.axis = Axis::Horizontal;
  return Scroll(list, Row(list.Object(), Fill(), kGap, Alignment::Left), std::move(name));
}

}  // namespace wyldra::kit
