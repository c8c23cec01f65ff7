#include "platform/ui/text/Typeface.h"

#include <SDL_ttf.h>
#include <freetype/freetype.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/text/Utf8.h"

namespace wyldra {
namespace {

constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kKoreanFile = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
// Emoji, which players put in the names of their pets and of themselves.
constexpr const char* kPicturesFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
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

// Without it, an emoji is drawn as the box of a missing character, and the game goes on.
Typeface* Pictures() {
  static const std::unique_ptr<Typeface> pictures = []() -> std::unique_ptr<Typeface> {
    try {
      return std::make_unique<Typeface>(kPicturesFile, 0);
    } catch (const std::runtime_error& error) {
      Log::Error(error.what());
      return nullptr;
    }
  }();
  return pictures.get();
}

struct FaceFacts {
  float fixedPixelsPerEm = 0;
  bool hasColors = false;
};

// What the text library does not tell: the size that it takes from a font of fixed sizes (the last of them,
// when asked for a size beyond their count), and whether the glyphs come in colour.
FaceFacts ReadFacts(const std::string& file) {
  FaceFacts facts;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return facts;
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) == 0) {
    if (!FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0)
      facts.fixedPixelsPerEm = face->available_sizes[face->num_fixed_sizes - 1].y_ppem / 64.f;
    facts.hasColors = FT_HAS_COLOR(face);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return facts;
}

// The part of a rendered line that has ink, with the pen at (penX, baseline) of the surface. Colours stay
// premultiplied, as the text library gives them.
GlyphBitmap Crop(const SDL_Surface& surface, int penX, int baseline, bool withColors) {
  const auto at = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  };
  const auto alpha = [&](int x, int y) { return static_cast<std::uint8_t>(at(x, y) >> 24); };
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
    for (int x = left; x < right; ++x) {
      const std::uint32_t argb = at(x, y);
      bitmap.coverage.push_back(alpha(x, y));
      if (withColors) {
        bitmap.colors.push_back({static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                 static_cast<std::uint8_t>(argb), alpha(x, y)});
      }
    }
  }
  return bitmap;
}

// Premultiplied red, green, blue and coverage, one row after another.
using Samples = std::vector<Vec4>;

// Stretches one axis by `scale` with a tent filter, as wide as a source pixel or a destination pixel,
// whichever is wider, so that shrinking averages and growing blends.
Samples Resampled(const Samples& from, int length, int lines, int step, int newLength, float scale) {
  const int lineStep = step == 1 ? length : 1;
  const int newStep = step == 1 ? 1 : lines;
  const int newLineStep = step == 1 ? newLength : 1;
  const float reach = std::max(1.f, 1 / scale);
  Samples to(static_cast<std::size_t>(newLength) * lines, Vec4(0));
  for (int i = 0; i < newLength; ++i) {
    const float centre = (i + 0.5f) / scale - 0.5f;
    const int first = std::max(0, static_cast<int>(std::ceil(centre - reach)));
    const int last = std::min(length - 1, static_cast<int>(std::floor(centre + reach)));
    float total = 0;
    for (int source = first; source <= last; ++source) total += 1 - std::abs(source - centre) / reach;
    if (total <= 0) continue;
    for (int source = first; source <= last; ++source) {
      const float weight = (1 - std::abs(source - centre) / reach) / total;
      for (int line = 0; line < lines; ++line)
        to[line * newLineStep + i * newStep] += weight * from[line * lineStep + source * step];
    }
  }
  return to;
}

// The same glyph drawn `scale` times as large, from the pen on the baseline. Its colours, premultiplied as
// the text library gives them, come out straight.
GlyphBitmap Scaled(const GlyphBitmap& bitmap, float scale) {
  if (bitmap.coverage.empty()) return {};
  Samples samples;
  for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) {
    const float covered = bitmap.coverage[i] / 255.f;
    if (bitmap.colors.empty()) {
      samples.push_back(Vec4(covered));
    } else {
      const Pixel& pixel = bitmap.colors[i];
      samples.push_back(Vec4(pixel.r, pixel.g, pixel.b, 0) / 255.f + Vec4(0, 0, 0, covered));
    }
  }
  const int width = std::max(1, static_cast<int>(std::lround(bitmap.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(bitmap.height * scale)));
  samples = Resampled(samples, bitmap.width, bitmap.height, 1, width, scale);
  samples = Resampled(samples, bitmap.height, width, width, height, scale);

  GlyphBitmap scaled{width, height, static_cast<int>(std::lround(bitmap.left * scale)),
                     static_cast<int>(std::lround(bitmap.top * scale))};
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
  };
  for (const Vec4& sample : samples) {
    scaled.coverage.push_back(byte(sample.a));
    if (bitmap.colors.empty()) continue;
    const Vec3 straight = sample.a > 0 ? Vec3(sample) / sample.a : Vec3(0);
    scaled.colors.push_back({byte(straight.r), byte(straight.g), byte(straight.b), byte(sample.a)});
  }
  return scaled;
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
  if (chosen.Has(character) || IsFormatMark(character)) return chosen;
  Typeface& other = Face(font == Font::Korean ? Font::Default : Font::Korean);
  if (other.Has(character)) return other;
  Typeface* pictures = Pictures();
  return pictures && pictures->Has(character) ? *pictures : chosen;
}

bool Typeface::IsFormatMark(char32_t character) {
  return (character >= U'\u200b' && character <= U'\u200d') ||
         (character >= U'\ufe00' && character <= U'\ufe0f');
}

Typeface::Typeface(const std::string& file, float extraWeightEms)
    : extraWeightEms(extraWeightEms),
      handles(std::make_unique<Handles>(Open(file, kMeasuringPixelsPerEm), Open(file, 1))) {
  const FaceFacts facts = ReadFacts(file);
  fixedPixelsPerEm = facts.fixedPixelsPerEm;
  hasColors = facts.hasColors;
}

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
    if (!IsFormatMark(character))
      TTF_GlyphMetrics32(handles->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second =
        static_cast<float>(advance) / (fixedPixelsPerEm > 0 ? fixedPixelsPerEm : kMeasuringPixelsPerEm);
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
  if (IsFormatMark(character)) return {};
  // A font of fixed sizes is drawn at its own size, and scaled.
  TTF_Font* font = (fixedPixelsPerEm > 0 ? handles->measuring : handles->drawing).get();
  if (fixedPixelsPerEm == 0) TTF_SetFontSize(font, pixelsPerEm);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  GlyphBitmap bitmap = Crop(*surface, std::max(0, -left), std::max(TTF_FontAscent(font), top), hasColors);
  if (fixedPixelsPerEm > 0 || hasColors)
    bitmap = Scaled(bitmap, fixedPixelsPerEm > 0 ? pixelsPerEm / fixedPixelsPerEm : 1);
  return extraWeightEms > 0 ? bitmap.Grown(extraWeightEms * pixelsPerEm) : bitmap;
}

}  // namespace wyldra
