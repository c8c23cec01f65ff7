#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wyldra {

class Painter;

/// A passing change to how an object and its children are drawn. It never moves what a touch hits.
struct Look {
  float scale = 1;
  Color tint{1, 1, 1, 1};
  /// 0 draws in greys, 1 in the colours as they are.
  float saturation = 1;

  /// Both changes, one on top of the other.
  constexpr Look operator*(const Look& other) const {
    return {scale * other.scale, tint * other.tint, saturation * other.saturation};
  }
};

/// Base of the toolkit's components. Their fields are plain: the toolkit reads them whenever it draws or
/// hit-tests, through these hooks, so a widget that is not on screen costs nothing.
class Widget : public Component {
 public:
  /// Brings the rectangles that this widget controls up to date with its fields.
  virtual void Arrange() {}
  virtual void Restyle(Look&) const {}
  /// Draws beneath the object's children.
  virtual void Draw(Painter&) {}
  /// Whether a touch on the object's rectangle stops here.
  virtual bool CatchesTouches() const { return false; }
  /// Whether the object's children are cut off at its rectangle.
  virtual bool ClipsChildren() const { return false; }
};

}  // namespace wyldra
