#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra {

class RectTransform;

/// Where a UI object's rectangle has ended up. Local points run from (0, 0) at its bottom left to `size`;
/// canvas points are screen pixels, except on a world canvas.
struct Placement {
  Vec2 size{0, 0};
  Vec2 origin{0, 0};
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};

  /// From the fields as they stand.
  static Placement Of(const GameObject& object);
  /// After the object's and its parents' widgets have arranged themselves.
  static Placement Arranged(const GameObject& object);

  /// `rect` is the child's RectTransform, or null.
  Placement Child(const GameObject& child, const RectTransform* rect) const;
  Placement ScaledAboutCenter(float scale) const;

  Vec2 ToCanvas(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
  Vec2 ToLocal(Vec2 point) const;
  /// The upright box around a rectangle from the other space.
  Rect ToCanvas(Rect local) const;
  Rect ToLocal(Rect box) const;
  Rect Bounds() const { return ToCanvas(Rect{{0, 0}, size}); }
  bool Contains(Vec2 point) const { return Rect{{0, 0}, size}.Contains(ToLocal(point)); }
  /// Scaled to nothing; there is then no way back from canvas points.
  bool IsCollapsed() const;
};

/// Has each enabled widget of the object arrange itself.
void ArrangeWidgets(const GameObject& object);

}  // namespace wyldra
