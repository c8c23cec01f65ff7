#include "platform/ui/system/Painter.h"

#include <cmath>

#include "platform/ui/Text.h"
#include "platform/ui/text/GlyphAtlas.h"

namespace wyldra {
namespace {

// Canvas units to a pixel of the usual, half-size window.
constexpr float kUnitsPerPixel = 2;

// With the weights that the renderer greys a texture by, so that a picture and its tint fade alike.
Color Desaturated(Color color, float saturation) {
  if (saturation == 1) return color;
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return Mix({grey, grey, grey, color.a}, color, saturation);
}

}  // namespace

Painter::Painter(const PlacedWidget& placed, GlyphAtlas& atlas, std::vector<Quad>& quads)
    : placed(placed), atlas(atlas), quads(quads), clip(placed.clip) {
  if (placed.worldCanvas) toWorld = placed.worldCanvas->Object().WorldMatrix();
}

void Painter::Fill(Rect area, Quad quad) {
  if (area.IsEmpty()) return;
  if (!toWorld) {
    if (placed.placement.ToCanvas(area).Intersection(clip).IsEmpty()) return;
    // Set even where nothing is cut, so that a list's quads stay in one batch.
    if (clip != kWholeScreen) quad.clip = clip;
  }
  const Vec2 corners[] = {area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}};
  for (std::size_t i = 0; i < quad.corners.size(); ++i) {
    const Vec4 point(placed.placement.ToCanvas(corners[i]), 0, 1);
    quad.corners[i] = toWorld ? *toWorld * point : point;
  }
  quad.color = Desaturated(quad.color, placed.saturation) * placed.tint;
  if (quad.bottomColor) quad.bottomColor = Desaturated(*quad.bottomColor, placed.saturation) * placed.tint;
  quad.saturation *= placed.saturation;
  quads.push_back(std::move(quad));
}

void Painter::Write(const TextLayout& layout, std::span<const Vec2> origins, const Text& label) {
  // Every outline goes first, so that none runs over a neighbouring letter.
  if (label.outlineWidth > 0) {
    WriteGlyphs(layout, origins, label.maxVisibleCharacters,
                label.outlineColor.WithAlpha(label.outlineColor.a * label.color.a),
                label.outlineWidth * layout.fontSize / label.fontSize);
  }
  WriteGlyphs(layout, origins, label.maxVisibleCharacters, label.color, 0);
}

void Painter::WriteGlyphs(const TextLayout& layout, std::span<const Vec2> origins, int limit, Color color,
                          float outline) {
  for (std::size_t row = 0; row < layout.lines.size(); ++row) {
    const TextLayout::Line& line = layout.lines[row];
    const Vec2 origin = OnPixelRow(origins[row]);
    for (int i = 0; i < std::ssize(line.characters); ++i) {
      if (limit >= 0 && line.start + i >= limit) return;
      const Glyph& glyph = atlas.Find(layout.request.font, line.characters[i], layout.fontSize, outline);
      const Vec2 pen = origin + Vec2(line.pen[i], 0);
      Fill({pen + glyph.min * layout.fontSize, pen + glyph.max * layout.fontSize},
           {.texture = glyph.page,
            .uvMin = glyph.uvMin,
            .uvMax = glyph.uvMax,
            .color = glyph.colored ? Color().WithAlpha(color.a) : color});
    }
  }
}

// A baseline between two rows of pixels would blur. Scaled or turned text is in motion, and left alone.
Vec2 Painter::OnPixelRow(Vec2 origin) const {
  if (toWorld || placed.placement.yAxis != Vec2(0, 1)) return origin;
  return {origin.x, origin.y - std::remainder(placed.placement.ToCanvas(origin).y, kUnitsPerPixel)};
}

}  // namespace wyldra
