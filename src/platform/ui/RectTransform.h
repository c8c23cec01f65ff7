#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

namespace wyldra {

/// Where a UI object lies in its parent's rectangle; y is up. The object's local scale and z rotation apply
/// about the pivot, and its local position is ignored. A UI object without one fills its parent.
class RectTransform : public Component {
 public:
  /// Corners of the anchor box, as fractions of the parent: equal for a fixed size, apart to stretch.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// As a fraction of this rectangle.
  Vec2 pivot{0.5f, 0.5f};
  /// Of the pivot, from the same fraction of the anchor box.
  Vec2 anchoredPosition{0, 0};
  /// Added to the size of the anchor box.
  Vec2 size{100, 100};

  /// The object's rectangle; one that fills the parent is added if it has none.
  static RectTransform& Of(GameObject& object);

  /// Stretches over the parent, keeping a margin on each side.
  void Fill(Vec2 margin = {0, 0});
  /// Anchors and pivots at the same fraction: `Place({0, 1}, {20, -20}, size)` is inset from the top left.
  void Place(Vec2 anchor, Vec2 position, Vec2 newSize);

  /// The bottom left and top right corners, from those of the anchor box. Setting one keeps the other.
  Vec2 OffsetMin() const { return anchoredPosition - size * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + size; }
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vec2 min, Vec2 max);

  /// Width and height once anchors and layouts have had their say, before any scale.
  Vec2 ResolvedSize() const;
  /// The upright box around the rectangle in screen pixels (in canvas units on a world canvas).
  Rect ScreenRect() const;
};

namespace Tween {

/// Slides the object's rectangle to an anchored position.
void Move(GameObject& object, Vec2 anchoredPosition, float seconds, Ease ease = Ease::Linear);

}  // namespace Tween
}  // namespace wyldra
