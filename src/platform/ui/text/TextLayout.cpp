/*
 * Turns a text into positioned lines that fit a room. The constructor cleans the characters,
 * measures them once in ems, then tries font sizes from large to small, breaking lines anew for
 * each. If the smallest size still does not fit, it drops lines from the end and puts an ellipsis
 * where text was lost. Size and LineOrigin then read the finished lines.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/text/Utf8.h"
#include "platform/ui/text/Typeface.h"

namespace wyldra {
namespace {

// The baseline's depth in a line, which centres the capitals.
constexpr float kBaselineEms = 0.9f;
constexpr float kShrinkStep = 2;
// Where a name that must be shown whole stops shrinking, in canvas units.
constexpr float kTiniest = 1;
// Lets a text fit the very size that it was measured at.
constexpr float kSlack = 0.01f;
constexpr char32_t kEllipsis = U'\u2026';
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct Breaking {
  std::vector<Span> spans;
  bool splitsWord = false;
};

// Carriage returns vanish, so a Windows line end counts as one break, and other control characters
// except the newline become spaces. Spans and line starts count the characters that this returns,
// not bytes of the source.
std::u32string Printable(std::string_view text) {
  std::u32string characters = utf8::Decode(text);
  std::erase(characters, U'\r');
  std::ranges::replace_if(
      characters, [](char32_t c) { return c < U' ' && c != U'\n'; }, U' ');
  return characters;
}

// The pen's position before each character and after the last, in ems.
std::vector<float> PenPositions(std::u32string_view characters, Font font) {
  std::vector<float> pen{0};
  const Typeface* previous = nullptr;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t character = characters[i] == U'\n' ? U' ' : characters[i];
    Typeface& face = Typeface::For(font, character);
    if (&face == previous && character != U' ') pen.back() += face.Kerning(characters[i - 1], character);
    pen.push_back(pen.back() + face.Advance(character));
    previous = character == U' ' ? nullptr : &face;
  }
  return pen;
}

// Fills each line as far as it goes. With characters 1 em wide and a width of 4, "abcdef"
// overflows at index 4 with no break to use, giving the spans 0 to 4 and 4 to 6 and setting
// splitsWord.
Breaking BreakLines(std::u32string_view characters, const std::vector<float>& pen, float widthEms) {
  Breaking result;
  std::size_t begin = 0;
  // Where the line could end, and where the next would then begin.
  std::size_t breakEnd = 0;
  std::size_t breakNext = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (characters[i] == U'\n') {
      result.spans.push_back({begin, i});
      begin = i + 1;
      continue;
    }
    if (characters[i] == U' ') {
      // In a run of spaces the first ends the line and the last sets where the next begins, so a
      // break swallows the whole run.
      if (breakNext != i) breakEnd = i;
      breakNext = i + 1;
      continue;
    }
    // A line keeps at least one character even if that is wider than the room; otherwise the loop
    // would never advance.
    while (i > begin && pen[i + 1] - pen[begin] > widthEms) {
      // A break at or before the line's start belongs to an earlier line and no longer counts.
      const bool betweenWords = breakEnd > begin;
      result.splitsWord |= !betweenWords;
      result.spans.push_back({begin, betweenWords ? breakEnd : i});
      begin = betweenWords ? breakNext : i;
    }
    // A hyphen inside a word stays on the upper line. One after a space, as in "-5", offers no
    // break.
    if (characters[i] == U'-' && i > begin && characters[i - 1] != U' ') breakEnd = breakNext = i + 1;
  }
  // Added even for an empty text, so there is at least one line.
  result.spans.push_back({begin, characters.size()});
  return result;
}

TextLayout::Line MakeLine(std::u32string_view characters, int start, Font font, float fontSize) {
  TextLayout::Line line{std::u32string(characters), PenPositions(characters, font), start};
  for (float& x : line.pen) x *= fontSize;
  return line;
}

// Drops characters until the rest leaves room for the ellipsis, and trailing spaces with them.
// With a width of 100, an ellipsis of 20 and pen positions 0, 30, 60 and 90, two characters stay.
// If none fits, the ellipsis stands alone.
TextLayout::Line WithEllipsis(const TextLayout::Line& line, Font font, float fontSize, float width) {
  const float room = width - Typeface::For(font, kEllipsis).Advance(kEllipsis) * fontSize;
  std::size_t kept = line.characters.size();
  while (kept > 0 && (line.pen[kept] > room || line.characters[kept - 1] == U' ')) --kept;
  return MakeLine(line.characters.substr(0, kept) + kEllipsis, line.start, font, fontSize);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Request& request) : source(text), request(request) {
  const std::u32string characters = Printable(text);
  const std::vector<float> pen = PenPositions(characters, request.font);
  const Vec2 room = request.room + kSlack;
  // A minimum above the requested size does not enlarge the text, and the floor of 1 keeps the
  // divisions by the font size away from zero.
  const float smallest = std::max(1.f, std::min(request.minFontSize, request.fontSize));

  // Asked to shrink first, it tries one line at every size before it breaks lines.
  bool wrapping = request.wrap && !request.shrinkFirst;
  Breaking breaking;
  // Wrapped lines were already held to the width by BreakLines, so only unwrapped ones are tested.
  const auto tooWide = [&](Span span) {
    return !wrapping && (pen[span.end] - pen[span.begin]) * fontSize > room.x;
  };
  const auto tooTall = [&] { return Height(breaking.spans.size(), fontSize) > room.y; };
  // From 30 with a smallest of 25 it tries 30, 28, 26 and 25. A split word counts as not fitting,
  // so the text shrinks before a word is broken. On failure, fontSize and breaking hold the
  // attempt at the smallest size, which the code below goes on with.
  const auto shrinkFrom = [&](float largest) {
    for (fontSize = largest;; fontSize = std::max(smallest, fontSize - kShrinkStep)) {
      breaking = BreakLines(characters, pen, wrapping ? room.x / fontSize : kUnbounded);
      const bool fits = !breaking.splitsWord && !tooTall() && std::ranges::none_of(breaking.spans, tooWide);
      if (fits || fontSize <= smallest) return fits;
    }
  };
  // Reached only with shrinkFirst, once a single line has failed at every size. The lambdas see
  // the changed flag, so the next attempt breaks lines.
  if (!shrinkFrom(std::max(request.fontSize, smallest)) && request.wrap && !wrapping) {
    wrapping = true;
    // A name is never cut: one that is too long even for its lines at the smallest size goes on shrinking.
    if (!shrinkFrom(smallest)) {
      while (tooTall() && fontSize > kTiniest) {
        fontSize = std::max(kTiniest, fontSize - kShrinkStep);
        breaking = BreakLines(characters, pen, room.x / fontSize);
      }
    }
  }

  bool linesDropped = false;
  // The first line stays even when it alone is too tall.
  for (; breaking.spans.size() > 1 && tooTall(); linesDropped = true) breaking.spans.pop_back();
  for (const Span& span : breaking.spans) {
    const auto part = std::u32string_view(characters).substr(span.begin, span.end - span.begin);
    lines.push_back(MakeLine(part, static_cast<int>(span.begin), request.font, fontSize));
    if (tooWide(span) || (linesDropped && &span == &breaking.spans.back())) {
      lines.back() = WithEllipsis(lines.back(), request.font, fontSize, room.x);
      cut = true;
    }
  }
}

// With unbounded room nothing is shrunk or cut. Line breaks turn into spaces beforehand, since a
// newline would start a second line even without wrapping.
TextLayout TextLayout::SingleLine(std::string_view text, Font font, float fontSize) {
  std::string flat(text);
  std::ranges::replace_if(
      flat, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return {flat, {font, fontSize, fontSize, false, Vec2(kUnbounded)}};
}

Vec2 TextLayout::Size() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.Width());
  return {width, Height(lines.size(), fontSize)};
}

// Heights run upwards. Two lines at size 20 are 46 high; centred in a room of 100 their top is at
// 73, and the baselines at 55 and 31.
Vec2 TextLayout::LineOrigin(std::size_t line, Vec2 room, Vec2 align) const {
  const float height = Height(lines.size(), fontSize);
  const float top = (room.y - height) * align.y + height;
  return {(room.x - lines[line].Width()) * align.x, top - (kBaselineEms + line * kLineStepEms) * fontSize};
}

}  // namespace wyldra
