/*
 * Keeps rasterised glyphs in textures, so that each combination of font, character, rounded size
 * and outline is drawn once while it stays cached. Find looks a glyph up or makes its bitmap, and
 * Store packs that into shelves, rows filled from left to right and stacked down the page.
 * StartPage opens a new page when the current one has no height left.
 */
#include "platform/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/text/Typeface.h"

namespace wyldra {
namespace {

constexpr int kPageSide = 1024;
// Past this many pages the atlas starts afresh, so that memory stays bounded whatever is typed.
constexpr int kMaxPages = 4;
// Clear texels inside each quad, for the glyph's edge to fade into.
constexpr int kMargin = 1;
// Sizes are rounded up to a step, so that texts of nearly the same size share their glyphs.
constexpr int kSizeStep = 4;
constexpr int kMaxPixelsPerEm = 160;
constexpr float kOutlineStepsPerPixel = 2;
constexpr int kMaxOutlineSteps = 40;

}  // namespace

const Glyph& GlyphAtlas::Find(Font font, char32_t character, float fontSize, float outlineWidth) {
  // A size of 30 becomes 32 pixels per em. An outline of 3 at that size is 3 / 30 * 32 * 2 = 6.4,
  // so 6 steps, and the bitmap grows by 3 pixels.
  const int pixelsPerEm =
      std::min(static_cast<int>(std::ceil(fontSize / kSizeStep)) * kSizeStep, kMaxPixelsPerEm);
  const int outlineSteps = std::min<int>(
      std::lround(outlineWidth / fontSize * pixelsPerEm * kOutlineStepsPerPixel), kMaxOutlineSteps);
  // The limits above keep size and outline within 8 bits each, so the fields cannot overlap.
  const std::uint64_t style = pixelsPerEm << 16 | outlineSteps << 8 | static_cast<int>(font);
  const std::uint64_t key = style << 32 | character;
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

  GlyphBitmap bitmap = Typeface::For(font, character).Rasterize(character, pixelsPerEm);
  if (outlineSteps > 0) bitmap = bitmap.Grown(outlineSteps / kOutlineStepsPerPixel);
  // Store may empty the map through StartPage, so it has to finish before the new entry goes in.
  return glyphs.emplace(key, Store(bitmap, pixelsPerEm)).first->second;
}

Glyph GlyphAtlas::Store(const GlyphBitmap& bitmap, int pixelsPerEm) {
  // A blank is cached too, without a page, and takes no room.
  if (bitmap.coverage.empty()) return {};
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  // The shelf is closed before the page is checked, because moving down may be what runs past the
  // bottom.
  if (shelfUsed + width > kPageSide) {
    shelfTop += shelfHeight;
    shelfUsed = shelfHeight = 0;
  }
  if (!page || shelfTop + height > kPageSide) StartPage();

  Picture& pixels = page->Edit(shelfTop, height);
  const bool colored = !bitmap.colors.empty();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const int i = y * bitmap.width + x;
      pixels.At(shelfUsed + kMargin + x, shelfTop + kMargin + y) =
          colored ? bitmap.colors[i] : Pixel{255, 255, 255, bitmap.coverage[i]};
    }
  }
  const Vec2 corner(shelfUsed, shelfTop);
  // The quad's bottom edge, margin included: a bitmap with top 20 and height 24 ends at -4, and
  // its quad at 20 + 1 - 26 = -5.
  const Vec2 min(bitmap.left - kMargin, bitmap.top + kMargin - height);
  const Vec2 size(width, height);
  shelfUsed += width;
  shelfHeight = std::max(shelfHeight, height);
  return {page,
          corner / Vec2(kPageSide),
          (corner + size) / Vec2(kPageSide),
          min / Vec2(pixelsPerEm),
          (min + size) / Vec2(pixelsPerEm),
          colored};
}

void GlyphAtlas::StartPage() {
  if (pageCount == kMaxPages) {
    // Cached glyphs of all earlier pages are forgotten together, and are rasterised again when
    // next asked for.
    glyphs.clear();
    pageCount = 0;
  }
  ++pageCount;
  page = Texture::Updatable("Glyphs", kPageSide, kPageSide);
  shelfTop = shelfHeight = shelfUsed = 0;
}

}  // namespace wyldra
