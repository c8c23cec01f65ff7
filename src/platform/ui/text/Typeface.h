#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics/Picture.h"
#include "platform/ui/Font.h"

namespace wyldra {

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  /// Of the bitmap's top left corner, from the pen on the baseline, y up.
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
  /// A picture's own colours, with straight alpha, in place of the text's colour. Empty for a letter.
  std::vector<Pixel> colors;

  /// The same shape, swollen by `radius` pixels all round, without colours of its own.
  GlyphBitmap Grown(float radius) const;
};

/// One font file, opened on first use and kept for the life of the process. Main thread only.
/// Measures are in ems, so they hold at any size. Throws if the file cannot be opened.
class Typeface {
 public:
  /// The face that draws this character of a text in `font`: that font's, else the other font's, else the
  /// colour pictures', else the font's own box for a missing character.
  static Typeface& For(Font font, char32_t character);
  /// Joiners and variation selectors, which only steer how their neighbours look. Nothing is drawn for them.
  static bool IsFormatMark(char32_t character);

  Typeface(const std::string& file, float extraWeightEms);
  ~Typeface();

  float Advance(char32_t character);
  /// What to add to the advance of `left` when `right` follows it.
  float Kerning(char32_t left, char32_t right);
  GlyphBitmap Rasterize(char32_t character, int pixelsPerEm);

 private:
  struct Handles;

  bool Has(char32_t character);
  float ShapedWidth(const std::u32string& characters) const;

  float extraWeightEms;
  std::unique_ptr<Handles> handles;
  /// A font of pictures has them at one size only, whatever size it is opened at. 0 for an outline font.
  float fixedPixelsPerEm = 0;
  bool hasColors = false;
  std::unordered_map<char32_t, bool> provided;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace wyldra
