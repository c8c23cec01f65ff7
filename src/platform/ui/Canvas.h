#pragma once

#include "platform/ui/Widget.h"

namespace wyldra {

/// The root of a tree of UI objects; children draw in order, later ones on top.
class Canvas : public Widget {
 public:
  enum class Space {
    Screen,  ///< Laid out in the 1080x1920 screen.
    World,   ///< The object's world transform maps canvas units (x right, y up). Takes no touches.
  };

  /// A screen canvas inside another canvas shares that one's space.
  Space space = Space::Screen;
  /// Higher draws and is hit above lower. A canvas inside another lifts its objects out of the parent's
  /// clipping and up to its own order, while they still move, scale and fade with the parent.
  int sortOrder = 0;

  void Awake() override;
};

}  // namespace wyldra
