#pragma once

#include <memory>
#include <string>

#include "platform/ui/Alignment.h"
#include "platform/ui/Font.h"
#include "platform/ui/Widget.h"

namespace wyldra {

class InputField;
struct TextLayout;

/// A label. Assigning the same text every frame is cheap: it is laid out again only when something differs.
class Text : public Widget {
 public:
  /// The least that a player can read on the 1080x1920 canvas.
  static constexpr float kSmallestSize = 32;

  /// UTF-8, shown as it stands and never read as markup. "\n" breaks the line.
  std::string text;
  Font font = Font::Default;
  /// In canvas units; 0 hides the text.
  float fontSize = 40;
  /// Text that doesn't fit shrinks down to this size, and is then cut with an ellipsis.
  float minFontSize = kSmallestSize;
  Color color{1, 1, 1, 1};
  Color outlineColor{0, 0, 0, 1};
  /// In canvas units at the full font size; 0 for none.
  float outlineWidth = 0;
  Alignment alignment = Alignment::Center;
  /// Breaks lines between words, and inside a word that is too long even at the smallest size.
  bool wrap = true;
  /// With `wrap`: keeps to one line, shrinking down to `minFontSize`, and breaks lines only at that size. For
  /// names and other short texts, which read best whole: such a text is never cut, and one that its lines
  /// cannot hold even at `minFontSize` shrinks further.
  bool shrinkFirst = false;
  /// Shows only so many characters, each where it stands in the whole text; negative for all.
  int maxVisibleCharacters = -1;
  /// Set by the input field whose line this is; that field draws it while it is being edited.
  Ref<InputField> editor;

  /// Whether there is anything to see.
  bool IsShown() const;
  /// The room that the text takes at its full font size when wrapped at `width`.
  Vec2 PreferredSize(float width) const;
  /// The text up to `maxVisibleCharacters`, as valid UTF-8; empty when it is hidden.
  std::string VisibleText() const;
  /// The text as set in a rectangle of that size.
  const TextLayout& LayoutIn(Vec2 size) const;

  void Draw(Painter& painter) override;

 private:
  mutable std::shared_ptr<const TextLayout> layout;
};

}  // namespace wyldra
