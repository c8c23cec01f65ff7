#include "platform/ui/text/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/text/Utf8.h"

namespace wyldra {
namespace {

constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kKoreanFile = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
// Measures come in whole pixels, so they are taken from a very large font.
constexpr int kMeasuringPixelsPerEm = 1000;
// The Korean font is lighter than the default one, and is thickened to match it.
constexpr float kKoreanExtraWeightEms = 0.012f;
// Only the Latin alphabets are kerned.
constexpr char32_t kLastKerned = 0x17f;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle Open(const std::string& file, int pixelsPerEm) {
  if (!TTF_WasInit()) TTF_Init();
  FontHandle font(TTF_OpenFont(file.c_str(), pixelsPerEm), TTF_CloseFont);
  if (!font) throw std::runtime_error("Cannot open the font " + file + ": " + TTF_GetError());
  // Glyphs are drawn at any scale and position, where hinting would only bend them.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

Typeface& Face(Font font) {
  if (font == Font::Korean) {
    static Typeface korean(kKoreanFile, kKoreanExtraWeightEms);
    return korean;
  }
  static Typeface standard(kDefaultFile, 0);
  return standard;
}

// The part of a rendered line that has ink, with the pen at (penX, baseline) of the surface.
GlyphBitmap Crop(const SDL_Surface& surface, int penX, int baseline) {
  const auto alpha = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
  };
  int left = surface.w, right = 0, top = surface.h, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alpha(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (right <= left) return {};
  GlyphBitmap bitmap{right - left, bottom - top, left - penX, baseline - top};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) bitmap.coverage.push_back(alpha(x, y));
  }
  return bitmap;
}

}  // namespace

GlyphBitmap GlyphBitmap::Grown(float radius) const {
  if (coverage.empty()) return {};
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  std::vector<int> falloff(side * side);
  for (int i = 0; i < side * side; ++i) {
    falloff[i] = static_cast<int>(255 * (radius - std::hypot(i % side - reach, i / side - reach)));
  }

  // A partly covered pixel has the shape's edge that far into it, so the swelling starts from there.
  GlyphBitmap grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach};
  grown.coverage.resize(grown.width * grown.height);
  const auto full = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && coverage[y * width + x] == 255;
  };
  for (int i = 0; i < width * height; ++i) {
    const int covered = coverage[i];
    if (covered == 0) continue;
    // Inside the shape, each pixel around is nearer to one of four full neighbours than to this one, so they
    // swell over all of it but the middle: that alone is set.
    const int column = i % width, line = i / width;
    if (full(column - 1, line) && full(column + 1, line) && full(column, line - 1) &&
        full(column, line + 1) && covered == 255) {
      grown.coverage[(line + reach) * grown.width + column + reach] = 255;
      continue;
    }
    for (int y = 0; y < side; ++y) {
      std::uint8_t* row = &grown.coverage[(i / width + y) * grown.width + i % width];
      for (int x = 0; x < side; ++x) {
        row[x] = std::max<int>(row[x], std::min(255, covered + falloff[y * side + x]));
      }
    }
  }
  return grown;
}

struct Typeface::Handles {
  FontHandle measuring;
  FontHandle drawing;
};

Typeface& Typeface::For(Font font, char32_t character) {
  Typeface& chosen = Face(font);
  if (chosen.Has(character)) return chosen;
  Typeface& other = Face(font == Font::Korean ? Font::Default : Font::Korean);
  return other.Has(character) ? other : Face(Font::Default);
}

Typeface::Typeface(const std::string& file, float extraWeightEms)
    : extraWeightEms(extraWeightEms),
      handles(std::make_unique<Handles>(Open(file, kMeasuringPixelsPerEm), Open(file, 1))) {}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) {
  const auto [entry, isNew] = provided.try_emplace(character);
  if (isNew) {
    // A font may list a character for which it has only an empty glyph.
    int left = 0, right = 0;
    TTF_GlyphMetrics32(handles->measuring.get(), character, &left, &right, nullptr, nullptr, nullptr);
    const bool isBlank = character == U' ' || character == U'\u00a0';
    entry->second = TTF_GlyphIsProvided32(handles->measuring.get(), character) && (right > left || isBlank);
  }
  return entry->second;
}

float Typeface::Advance(char32_t character) {
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(handles->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringPixelsPerEm;
  }
  return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
  if (left > kLastKerned || right > kLastKerned) return 0;
  const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
  // Only the shaper reads these fonts' pair tables, so the pair is shaped and its letters taken away again.
  if (isNew) {
    entry->second = ShapedWidth({left, right}) - ShapedWidth({left}) - ShapedWidth({right}) + ShapedWidth({});
  }
  return entry->second;
}

float Typeface::ShapedWidth(const std::u32string& characters) const {
  // The bars keep a glyph's overhang out of the width.
  int width = 0;
  TTF_SizeUTF8(handles->measuring.get(), utf8::Encode(U'|' + characters + U'|').c_str(), &width, nullptr);
  return static_cast<float>(width) / kMeasuringPixelsPerEm;
}

GlyphBitmap Typeface::Rasterize(char32_t character, int pixelsPerEm) {
  TTF_Font* font = handles->drawing.get();
  TTF_SetFontSize(font, pixelsPerEm);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  const GlyphBitmap bitmap = Crop(*surface, std::max(0, -left), std::max(TTF_FontAscent(font), top));
  return bitmap.Grown(extraWeightEms * pixelsPerEm);
}

}  // namespace wyldra
