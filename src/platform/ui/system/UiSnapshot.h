#pragma once

#include <span>
#include <vector>

#include "platform/graphics/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/system/Placement.h"

namespace wyldra {

inline constexpr Rect kWholeScreen{{0, 0}, Screen::kSize};

/// A widget, with everything that it inherits from the objects above it.
struct PlacedWidget {
  Widget* widget = nullptr;
  Placement placement;
  Rect clip = kWholeScreen;
  Color tint;
  float saturation = 1;
  int sortOrder = 0;
  /// Null on the screen.
  const Canvas* worldCanvas = nullptr;

  bool Covers(Vec2 point) const { return clip.Contains(point) && placement.Contains(point); }
  Rect VisibleBounds() const { return placement.Bounds().Intersection(clip); }
};

/// The widgets in sight at one moment, back to front. Drawing, hit testing and inspection all read this, so
/// they cannot disagree. It holds plain pointers: do not keep it past the frame.
class UiSnapshot {
 public:
  enum class Purpose { Drawing, Touching };

  /// `canvases` are the outermost ones, oldest first.
  UiSnapshot(std::span<Canvas* const> canvases, Purpose purpose);

  /// The frontmost widget that stops a touch there; of several on one object, the control.
  Widget* Hit(Vec2 point) const;

  std::vector<PlacedWidget> onScreen;
  std::vector<PlacedWidget> inWorld;

 private:
  void Visit(GameObject& object, PlacedWidget inherited, bool isOutermost);

  Purpose purpose;
};

}  // namespace wyldra
