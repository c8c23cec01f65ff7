#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/graphics/Texture.h"
#include "platform/ui/Font.h"

namespace wyldra {

struct GlyphBitmap;

/// A glyph on an atlas page: white, to take the text's colour, or a picture in colours of its own.
struct Glyph {
  TextureRef page;  ///< None for a blank.
  Vec2 uvMin{0, 0};
  Vec2 uvMax{0, 0};
  /// Corners of its quad, in ems from the pen on the baseline.
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  /// Drawn in its own colours, which the text's colour would spoil; only the text's opacity applies.
  bool colored = false;
};

/// Rasterises glyphs on first use, at one texel per canvas unit: sharp in a full-size window, and evenly
/// smoothed in a half-size one.
class GlyphAtlas {
 public:
  /// With an `outlineWidth`, the swollen shape that goes behind the glyph. Valid until the next call.
  const Glyph& Find(Font font, char32_t character, float fontSize, float outlineWidth);

 private:
  Glyph Store(const GlyphBitmap& bitmap, int pixelsPerEm);
  void StartPage();

  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::shared_ptr<Texture> page;
  int pageCount = 0;
  int shelfTop = 0;
  int shelfHeight = 0;
  int shelfUsed = 0;
};

}  // namespace wyldra
