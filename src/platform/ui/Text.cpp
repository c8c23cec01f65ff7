/*
 * Lays text out for a given rectangle and keeps the result until the text, the size or another
 * layout setting differs. Drawing hands over to the input field while it edits this label.
 */
#include "platform/ui/Text.h"

#include <limits>

#include "platform/text/Utf8.h"
#include "platform/ui/InputField.h"
#include "platform/ui/system/Painter.h"

namespace wyldra {

bool Text::IsShown() const {
  return fontSize > 0 && color.a > 0 && maxVisibleCharacters != 0 && !text.empty();
}

Vec2 Text::PreferredSize(float width) const {
  if (fontSize <= 0) return {0, 0};
  // The smallest size equals the full one and the height is unlimited, so nothing shrinks to fit.
  return TextLayout(text, {font, fontSize, fontSize, wrap, {width, std::numeric_limits<float>::infinity()}})
      .Size();
}

std::string Text::VisibleText() const {
  if (!IsShown()) return {};
  // Decoded first, so that the cut counts characters and cannot split a UTF-8 sequence.
  std::u32string characters = utf8::Decode(text);
  if (maxVisibleCharacters >= 0 && maxVisibleCharacters < std::ssize(characters))
    characters.resize(maxVisibleCharacters);
  return utf8::Encode(characters);
}

const TextLayout& Text::LayoutIn(Vec2 size) const {
  const TextLayout::Request request{font, fontSize, minFontSize, wrap, size, shrinkFirst};
  if (!layout || layout->request != request || layout->source != text) {
    layout = std::make_shared<TextLayout>(text, request);
  }
  return *layout;
}

void Text::Draw(Painter& painter) {
  // Comes before the IsShown check, so that an empty field still draws its caret.
  if (editor && editor->IsEditing()) return editor->DrawLine(painter);
  if (!IsShown()) return;
  const TextLayout& set = LayoutIn(painter.Size());
  std::vector<Vec2> origins(set.lines.size());
  for (std::size_t line = 0; line < origins.size(); ++line) {
    origins[line] = set.LineOrigin(line, painter.Size(), AlignmentFraction(alignment));
  }
  painter.Write(set, origins, *this);
}

}  // namespace wyldra
