#pragma once

#include <optional>

#include "platform/graphics/Sprite.h"
#include "platform/ui/Widget.h"

namespace wyldra {

/// Fills its rectangle with a sprite, or with plain colour when it has none.
class Image : public Widget {
 public:
  SpriteRef sprite;
  /// Multiplies the sprite.
  Color color{1, 1, 1, 1};
  /// Makes a vertical gradient, from `color` at the top to this at the bottom.
  std::optional<Color> bottomColor;
  /// Canvas units per pixel of a nine-slice sprite's border. Borders shrink together where they don't fit.
  float borderScale = 1;
  /// Centres the sprite at its own proportions instead of stretching it.
  bool preserveAspect = false;
  /// Keeps touches from whatever is behind it, and hides the texts behind it from `UiInspector`.
  bool blocksTouches = false;
  /// A promise that nothing shows through: while it covers the screen, nothing behind it is drawn.
  bool opaque = false;

  void Draw(Painter& painter) override;
  bool CatchesTouches() const override { return blocksTouches; }
};

}  // namespace wyldra
