#pragma once

#include <span>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/ui/system/UiSnapshot.h"
#include "platform/ui/text/TextLayout.h"

namespace wyldra {

class GlyphAtlas;
class Text;

/// Turns what one widget draws, in its own units from its bottom left corner, into quads.
class Painter {
 public:
  Painter(const PlacedWidget& placed, GlyphAtlas& atlas, std::vector<Quad>& quads);

  Vec2 Size() const { return placed.placement.size; }
  /// Cuts off what is drawn from now on at `area`.
  void Clip(Rect area) { clip = clip.Intersection(placed.placement.ToCanvas(area)); }
  /// Takes the texture and colours from `quad`.
  void Fill(Rect area, Quad quad);
  /// In the label's colours, with each line's pen starting at its origin.
  void Write(const TextLayout& layout, std::span<const Vec2> origins, const Text& label);

 private:
  void WriteGlyphs(const TextLayout& layout, std::span<const Vec2> origins, int limit, Color color,
                   float outline);
  Vec2 OnPixelRow(Vec2 origin) const;

  const PlacedWidget& placed;
  GlyphAtlas& atlas;
  std::vector<Quad>& quads;
  Rect clip;
  std::optional<Mat4> toWorld;
};

}  // namespace wyldra
