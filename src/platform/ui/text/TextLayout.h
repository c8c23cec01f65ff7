#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/ui/Font.h"

namespace wyldra {

/// A text broken into lines and shrunk or cut to fit a rectangle. Needs the fonts, but no renderer.
struct TextLayout {
  // From one baseline to the next, and a line's own height, in ems.
  static constexpr float kLineStepEms = 1.2f;
  static constexpr float kLineHeightEms = 1.1f;

  struct Request {
    Font font = Font::Default;
    float fontSize = 0;
    float minFontSize = 0;
    bool wrap = true;
    Vec2 room{0, 0};
    /// With `wrap`: tries one line at every size down to the smallest before it breaks lines, and shrinks
    /// below the smallest rather than cut.
    bool shrinkFirst = false;

    bool operator==(const Request&) const = default;
  };

  struct Line {
    std::u32string characters;
    /// The pen's position before each character, and one more for after the last.
    std::vector<float> pen;
    /// How many characters of the text come before the line.
    int start = 0;

    float Width() const { return pen.back(); }
  };

  TextLayout(std::string_view text, const Request& request);
  /// One line, however long.
  static TextLayout SingleLine(std::string_view text, Font font, float fontSize);

  Vec2 Size() const;
  /// The height of so many lines of that size.
  static constexpr float Height(std::size_t lineCount, float fontSize) {
    return (kLineHeightEms + (lineCount - 1) * kLineStepEms) * fontSize;
  }
  /// Where the pen starts on a line, from the room's bottom left corner. `align` runs from 0 to 1 each way.
  Vec2 LineOrigin(std::size_t line, Vec2 room, Vec2 align) const;

  std::string source;
  Request request;
  /// After shrinking.
  float fontSize = 0;
  /// Never empty.
  std::vector<Line> lines;
  /// Some of the text has given way to an ellipsis.
  bool cut = false;
};

}  // namespace wyldra
