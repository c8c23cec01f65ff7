#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Layout.h"

namespace wyldra {

/// A clipped window onto a longer `content`, moved by dragging (with inertia) or by the mouse wheel.
/// When the content has a Layout, a frame costs only what the rows in view cost.
class ScrollList : public Control {
 public:
  Axis axis = Axis::Vertical;
  /// A child, usually with a Layout that has `fitContent`. The list sets its anchors, position and breadth.
  Ref<RectTransform> content;
  /// How far the content is scrolled from its top or left end; kept within 0..`MaxOffset()`.
  float offset = 0;

  float MaxOffset() const;
  /// Scrolls at once, by as little as brings an object inside the content into view.
  void ScrollTo(GameObject& descendant);
  /// Stops any coasting and moves on by `distance` canvas units.
  void ScrollBy(float distance);

  void Update() override;
  void Arrange() override;
  void Restyle(Look&) const override {}
  bool ClipsChildren() const override { return true; }
  void OnTouchDown(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchUp() override { held = false; }
  bool KeepsDrag(Vec2 direction) const override;
  /// Fast enough that a touch is meant to stop the list, not to tap a row.
  bool IsCoasting() const;

 private:
  /// How far a screen point lies from the list's top or left edge.
  float Depth(Vec2 point) const;

  float fingerDepth = 0;
  float draggedThisFrame = 0;
  float speed = 0;
  bool held = false;
};

}  // namespace wyldra
