#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Alignment.h"
#include "scenes/kit/Theme.h"

namespace wyldra::kit {

/// Where a piece goes in its parent. Inside a row, column or grid only its size counts.
struct Box {
  Vec2 anchorMin{0}, anchorMax{1}, pivot{0.5f}, position{0}, size{0};
};

/// The whole parent, less margins.
Box Fill(float margin = 0);
Box Fill(float left, float top, float right, float bottom);

/// Against a corner or edge of the parent, moved inwards by `inset`; along a centred axis, right or up.
Box At(Alignment where, Vec2 size, Vec2 inset = {0, 0});
inline Box Sized(float width, float height) { return At(Alignment::Center, {width, height}); }
inline Box Square(float side) { return Sized(side, side); }
/// A piece of a column, which gives it its width.
inline Box High(float height) { return Sized(0, height); }

/// A strip across the parent, `inset` from its top or bottom and `sides` from its left and right.
Box TopBand(float height, float inset = 0, float sides = 0);
Box BottomBand(float height, float inset = 0, float sides = 0);

/// An empty rectangle: what every other piece is made from.
GameObject& Group(GameObject& parent, std::string name, const Box& box = Fill());
void Place(GameObject& object, const Box& box);

/// Stacks its children from the top, each as wide as itself.
GameObject& Column(GameObject& parent, const Box& box, float spacing = kGap);
/// Lines its children up at their own sizes.
GameObject& Row(GameObject& parent, const Box& box, float spacing = kGap,
                Alignment alignment = Alignment::Center);
/// Shares its width equally among its children, each as tall as itself.
GameObject& EvenRow(GameObject& parent, const Box& box, float spacing = kGap);
/// Equal cells; with a cell width of 0 they share the width. With a box height of 0 it grows with its cells.
GameObject& Grid(GameObject& parent, const Box& box, int columns, Vec2 cell, float spacing = kGap);

/// A scrolling Grid. Returns the container of the rows, which gets the name.
GameObject& ScrollGrid(GameObject& parent, std::string name, const Box& box, int columns, float rowHeight);
/// A sideways scrolling Row. Returns the container of the rows, which gets the name.
GameObject& ScrollRow(GameObject& parent, std::string name, const Box& box);

}  // namespace wyldra::kit
