/*
 * Checks how text is broken into lines, shrunk and cut to fit its room, how outlines are grown,
 * and which typeface serves which character. A layout is given a preferred size, a smallest size
 * and the room, and the tests compare its lines, final size and extent. Glyph growth is compared
 * with a slow but simple reference. Typefaces are compared by address, since Typeface::For returns
 * the same object for characters that share a font.
 */
#include "platform/ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/Utf8.h"
#include "platform/ui/text/Typeface.h"

namespace wyldra {
namespace {

// Ends each line with a bar, so an empty line shows as a bar alone and a missing one can be told
// from it.
std::string Lines(const TextLayout& layout) {
  std::string joined;
  for (const TextLayout::Line& line : layout.lines) joined += utf8::Encode(line.characters) + "|";
  return joined;
}

TEST(TextLayout, WrapsThenShrinksThenBreaksWordsThenCuts) {
  // The rows go from the mildest remedy to the harshest. Tags are plain text, \r\n is one break,
  // spaces at a wrap vanish and a hyphen may end a line. Text then shrinks from 60 towards 32, for
  // want of height or for a word that is too wide. Only when that is not enough are words broken,
  // and last of all the rest is cut and marked with an ellipsis. Without wrapping, breaking is
  // skipped.
  const struct {
    const char* text;
    Vec2 room;
    bool wrap;
    const char* lines;
    bool shrunk;
  } kCases[] = {
      {"<b>one</b>\r\n\ntwo", {900, 900}, true, "<b>one</b>||two|", false},
      {"catch the   wild pet", {290, 900}, true, "catch the|wild pet|", false},
      {"Level-Up", {200, 900}, true, "Level-|Up|", false},
      {"catch the wild pet", {400, 70}, true, "catch the wild pet|", true},
      {"Congratulations", {400, 900}, true, "Congratulations|", true},
      {"0000000000", {125, 900}, true, "000000|0000|", true},
      {"000 000 000 000", {100, 80}, true, "000|000…|", true},
      {"0000000000", {125, 900}, false, "00000…|", true},
      {"a\xff"
       "b",
       {900, 900},
       true,
       "a\uFFFDb|",
       false},
      {"ab", {0, 0}, true, "…|", true},
      {"", {0, 0}, true, "|", true},
  };
  for (const auto& [text, room, wrap, lines, shrunk] : kCases) {
    const TextLayout layout(text, {Font::Default, 60, 32, wrap, room});
    EXPECT_EQ(Lines(layout), lines);
    // The ellipsis and the empty text in no room at all also end up shrunk, but not below 32.
    EXPECT_EQ(layout.fontSize < 60, shrunk) << text;
    EXPECT_GE(layout.fontSize, 32) << text;
  }
}

TEST(TextLayout, ANameShrinksOnOneLineAndWrapsOnlyAtTheSmallestSize) {
  constexpr const char* kName = "Bartholomew the Magnificent";
  // The same name in the same room wraps at 44 by default, but with shrinkFirst goes down to 42 to
  // stay on one line. In 272 it would not fit on one line even at 32, so there it wraps, at the
  // smallest size.
  const struct {
    const char* text;
    Vec2 room;
    bool shrinkFirst;
    const char* lines;
    float fontSize;
  } kCases[] = {
      {"Deer", {272, 74}, true, "Deer|", 44},
      {kName, {620, 120}, false, "Bartholomew the|Magnificent|", 44},
      {kName, {620, 120}, true, "Bartholomew the Magnificent|", 42},
      {kName, {272, 120}, true, "Bartholomew the|Magnificent|", 32},
      {kName, {250, TextLayout::Height(2, 32)}, true, "Bartholomew|the Magnificent|", 32},
  };
  for (const auto& [text, room, shrinkFirst, lines, fontSize] : kCases) {
    const TextLayout layout(text, {Font::Default, 44, 32, true, room, shrinkFirst});
    EXPECT_EQ(Lines(layout), lines) << room.x << "x" << room.y;
    EXPECT_EQ(layout.fontSize, fontSize) << room.x << "x" << room.y;
    EXPECT_FALSE(layout.cut);
  }
}

TEST(TextLayout, ANameThatItsLinesCannotHoldShrinksFurtherAndIsNeverCut) {
  // Has no place to wrap at all, so the text must be broken inside the word.
  const std::string longestWord(255, 'W');
  const struct {
    std::string text;
    Vec2 room;
  } kCases[] = {
      {"Bartholomew the Magnificent", {272, 50}},
      {longestWord, {400, TextLayout::Height(2, 32)}},
      {longestWord + " " + longestWord, {300, 60}},
  };
  for (const auto& [text, room] : kCases) {
    const TextLayout layout(text, {Font::Default, 44, 32, true, room, true});
    EXPECT_FALSE(layout.cut) << text;
    // 32 is normally the smallest size; a name that still does not fit goes below it instead of
    // losing letters.
    EXPECT_LT(layout.fontSize, 32) << text;
    EXPECT_LE(layout.Size().y, room.y) << text;
    EXPECT_LE(layout.Size().x, room.x + 0.01f) << text;
    std::string shown;
    for (const TextLayout::Line& line : layout.lines) shown += utf8::Encode(line.characters);
    std::string letters = text;
    // Spaces vanish where lines break, so they are taken out of both sides; all other characters
    // must still be there in order.
    std::erase(letters, ' ');
    std::erase(shown, ' ');
    EXPECT_EQ(shown, letters);
  }
}

TEST(GlyphBitmap, GrowsEachRealGlyphAsEveryCoveredPixelSwellingByItselfWould) {
  // Every pixel that covers any, swelled on its own, as the outline of a glyph is meant to be.
  const auto swellEachPixel = [](const GlyphBitmap& glyph, float radius) {
    // Rounded up, so a radius of 0.5 still gets a margin of one pixel on each side.
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphBitmap grown{glyph.width + 2 * reach, glyph.height + 2 * reach, glyph.left - reach,
                      glyph.top + reach};
    // New elements start at 0, so a pixel that nothing reaches stays empty.
    grown.coverage.resize(grown.width * grown.height);
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        const int covered = glyph.coverage[y * glyph.width + x];
        if (covered == 0) continue;
        for (int dy = -reach; dy <= reach; ++dy) {
          for (int dx = -reach; dx <= reach; ++dx) {
            // Full strength up to one pixel inside the radius, then fading. With a radius of 3, a
            // full pixel 2 away gives 255, while one at (3, 2), about 3.61 away, gives 255 - 154 =
            // 101.
            const int falloff = static_cast<int>(255 * (radius - std::hypot(dx, dy)));
            std::uint8_t& to = grown.coverage[(y + reach + dy) * grown.width + x + reach + dx];
            // The strongest contribution wins, so overlapping ones do not add up. Comparing as int
            // keeps a negative sum from wrapping round when it is stored in a byte.
            to = std::max<int>(to, std::min(255, covered + falloff));
          }
        }
      }
    }
    return grown;
  };
  for (const char32_t character : {U'O', U'W', U'한', U'.'}) {
    // The radii go from less than a pixel to ten, on glyphs with a hole, with slanted strokes,
    // with several parts and with hardly any area.
    for (const auto& [pixelsPerEm, radius] : {std::pair(48, 0.5f), {96, 3.f}, {160, 10.f}}) {
      const GlyphBitmap glyph = Typeface::For(Font::Default, character).Rasterize(character, pixelsPerEm);
      // Two empty bitmaps would compare equal and prove nothing.
      ASSERT_FALSE(glyph.coverage.empty());
      EXPECT_EQ(glyph.Grown(radius).coverage, swellEachPixel(glyph, radius).coverage)
          << static_cast<int>(character) << " at " << pixelsPerEm << " by " << radius;
    }
  }
}

TEST(TextLayout, EachFontBorrowsWhatItLacksAndPairsAreKerned) {
  EXPECT_NE(&Typeface::For(Font::Default, U'a'), &Typeface::For(Font::Korean, U'a'));
  // Borrowing goes both ways: the default font takes 한 from the Korean one, which in turn takes ç
  // from the default.
  EXPECT_EQ(&Typeface::For(Font::Default, U'한'), &Typeface::For(Font::Korean, U'a'));
  EXPECT_EQ(&Typeface::For(Font::Korean, U'ç'), &Typeface::For(Font::Default, U'a'));
  // Negative, so the o moves in under the arm of the T.
  EXPECT_LT(Typeface::For(Font::Default, U'T').Kerning(U'T', U'o'), -0.02f);
}

TEST(TextLayout, EmojiComeFromThePicturesAfterBothFontsAndAreAsWideAsALetterOrTwo) {
  Typeface& standard = Typeface::For(Font::Default, U'a');
  Typeface& korean = Typeface::For(Font::Korean, U'a');
  Typeface& pictures = Typeface::For(Font::Default, U'\U0001F436');
  EXPECT_NE(&pictures, &standard);
  EXPECT_NE(&pictures, &korean);
  // Either font falls back to the same pictures.
  EXPECT_EQ(&Typeface::For(Font::Korean, U'\U0001F525'), &pictures);
  // The Korean font has a star of its own, which goes before the picture of one.
  EXPECT_EQ(&Typeface::For(Font::Default, U'\u2605'), &korean);
  // What no font has is the box of the text's own font.
  EXPECT_EQ(&Typeface::For(Font::Korean, U'\U0010FFFD'), &korean);
  EXPECT_EQ(&Typeface::For(Font::Default, U'\U0010FFFD'), &standard);

  // The pictures come at one size, and are measured at the text's.
  const float emojiEms = pictures.Advance(U'\U0001F436');
  // In units of the text's size: wider than the text is high, but by less than half.
  EXPECT_GT(emojiEms, 1);
  EXPECT_LT(emojiEms, 1.5f);
  // A heart's variation selector and a joiner only steer it: they take no room.
  const TextLayout plain = TextLayout::SingleLine("Rex \u2764", Font::Default, 100);
  // Adds the two invisible characters to the same text; if they were given a box or an advance,
  // the width would grow.
  const TextLayout marked = TextLayout::SingleLine("Rex \u2764\uFE0F\u200D", Font::Default, 100);
  EXPECT_FLOAT_EQ(marked.Size().x, plain.Size().x);
  // At size 100 the heart must add more than 100, so it is measured as a picture of full width.
  EXPECT_GT(plain.Size().x, TextLayout::SingleLine("Rex ", Font::Default, 100).Size().x + 100);
}

}  // namespace
}  // namespace wyldra
