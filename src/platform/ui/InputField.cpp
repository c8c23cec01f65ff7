/*
 * Edits one line of text as decoded characters, with the caret and the selection as character
 * indices. Typing and deleting both end in Insert, which writes the text back as UTF-8 and raises
 * the change event; the other keys move the caret or end the edit. Arrange copies the shown text
 * to the label and makes this field its editor, so that the label leaves its drawing to DrawLine
 * during an edit.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Utf8.h"
#include "platform/ui/system/Painter.h"
#include "platform/ui/system/UiSystem.h"

namespace wyldra {
namespace {

constexpr char32_t kMask = U'\u2022';
constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
// The band that the caret and the selection cover, about the baseline.
constexpr float kBelowBaselineEms = 0.22f;
constexpr float kAboveBaselineEms = 0.92f;

bool IsControlCharacter(char32_t character) { return character < U' ' || character == U'\x7f'; }

}  // namespace

void InputField::Focus() {
  // A field that already has the focus gets past this only if it took it read-only and is editable
  // now; otherwise a repeated call leaves the caret and the selection alone.
  if (!IsUsable() || (IsFocused() && (readOnly || !lockedWhenFocused))) return;
  lockedWhenFocused = readOnly;
  UiSystem::Current().SetFocus(this);
  MoveCaret(Length());
  if (selectAllOnFocus) SelectAll();
}

void InputField::EndEdit() {
  if (IsFocused()) UiSystem::Current().SetFocus(nullptr);
}

bool InputField::IsFocused() const { return UiSystem::Current().Focused().Get() == this; }

bool InputField::IsEditing() const { return !readOnly && IsFocused(); }

bool InputField::WasLockedInEdit() const { return readOnly && !lockedWhenFocused && IsFocused(); }

void InputField::SelectAll() {
  MoveCaret(Length());
  selectionStart = 0;
}

void InputField::Insert(std::string_view typed) {
  if (readOnly) return;
  std::u32string characters = utf8::Decode(text);
  const int from = std::min({caret, selectionStart, Length()});
  // With a limit of 5 and "bc" selected in "abcd", this leaves "ad" and room for 3 characters, so
  // typing "wxyz" gives "awxyd" with the caret at 4.
  characters.erase(from, std::abs(caret - selectionStart));

  std::u32string added = utf8::Decode(typed);
  std::erase_if(added, IsControlCharacter);
  // The room is negative when the game has assigned a text beyond the limit: then nothing is
  // added, but the rest of the text stays.
  added.resize(std::clamp<std::ptrdiff_t>(characterLimit - std::ssize(characters), 0, std::ssize(added)));
  const std::string before = std::exchange(text, utf8::Encode(characters.insert(from, added)));
  MoveCaret(from + static_cast<int>(added.size()));
  if (text != before) onValueChanged.Raise(std::string(text));
}

void InputField::ReadKeyboard() {
  for (const KeyPress& press : Input::KeyPresses()) {
    // Asked again for each key, since Enter, Escape or a change handler can end the edit partway
    // through the frame's keys.
    if (IsFocused()) Apply(press);
  }
}

void InputField::Apply(const KeyPress& press) {
  // The game may have put a shorter text here since the last key.
  caret = std::min(caret, Length());
  selectionStart = std::min(selectionStart, Length());
  switch (press.key) {
    case Key::Text:
      return Insert(press.text);
    case Key::Backspace:
      return Erase(-1);
    case Key::Delete:
      return Erase(1);
    case Key::Left:
      return StepCaret(-1);
    case Key::Right:
      return StepCaret(1);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(Length());
    case Key::SelectAll:
      return SelectAll();
    case Key::Enter:
    case Key::Escape:
      return EndEdit();
    default:
      return;
  }
}

int InputField::Length() const { return static_cast<int>(utf8::Length(text)); }

void InputField::MoveCaret(int position) {
  caret = selectionStart = std::clamp(position, 0, Length());
  caretMovedAt = Time::Now();
}

void InputField::StepCaret(int direction) {
  if (caret == selectionStart) return MoveCaret(caret + direction);
  MoveCaret(direction < 0 ? std::min(caret, selectionStart) : std::max(caret, selectionStart));
}

void InputField::Erase(int direction) {
  // Without a selection, the neighbouring character becomes one for Insert to remove. At either
  // end of the text it stays empty, and no event is raised.
  if (caret == selectionStart) selectionStart = std::clamp(caret + direction, 0, Length());
  Insert({});
}

std::string InputField::ShownText() const {
  return masked ? utf8::Encode(std::u32string(Length(), kMask)) : text;
}

void InputField::Arrange() {
  if (placeholder) placeholder->SetEnabled(text.empty());
  if (!label) return;
  label->editor = this;
  label->text = ShownText();
}

float InputField::LineStart(float lineWidth, float width) const {
  // A line of 96 in a width of 200 leaves 100 beside the caret, so a fraction of 0.5 starts it at
  // 50. An overlong line starts at 0, whatever the alignment, less the scroll.
  return std::max(0.f, width - kCaretWidth - lineWidth) * AlignmentFraction(label->alignment).x - scroll;
}

void InputField::OnTap(Vec2 point) {
  // Must be read before Focus, after which the field counts as focused.
  const bool selectsAll = selectAllOnFocus && !IsFocused();
  Focus();
  if (!IsEditing() || selectsAll || !label) return;
  const Placement placement = Placement::Of(label->Object());
  const TextLayout::Line line =
      TextLayout::SingleLine(ShownText(), label->font, label->fontSize).lines.front();
  const float x = placement.ToLocal(point).x - LineStart(line.Width(), placement.size.x);
  const auto nearest = std::ranges::min_element(line.pen, {}, [x](float pen) { return std::abs(pen - x); });
  MoveCaret(static_cast<int>(nearest - line.pen.begin()));
}

void InputField::DrawLine(Painter& painter) {
  const TextLayout layout = TextLayout::SingleLine(label->text, label->font, label->fontSize);
  const TextLayout::Line& line = layout.lines.front();
  const auto penAt = [&line](int index) {
    return line.pen[std::min<std::size_t>(index, line.characters.size())];
  };
  const Vec2 size = painter.Size();
  const float window = std::max(0.f, size.x - kCaretWidth);
  const bool focused = IsEditing();
  // Scrolls just far enough to keep the caret in the window: with a window of 196 and the caret at
  // 300, a scroll of 0 becomes 104.
  scroll = focused ? std::clamp(scroll, penAt(caret) - window, penAt(caret)) : 0;
  // After a deletion, this pulls the line back so that no gap opens behind its end.
  scroll = std::clamp(scroll, 0.f, std::max(0.f, line.Width() - window));

  const Vec2 origin(LineStart(line.Width(), size.x),
                    layout.LineOrigin(0, size, AlignmentFraction(label->alignment)).y);
  const auto band = [&](float from, float to) {
    return Rect{origin + Vec2(std::min(from, to), -kBelowBaselineEms * layout.fontSize),
                origin + Vec2(std::max(from, to), kAboveBaselineEms * layout.fontSize)};
  };
  painter.Clip({{0, -layout.fontSize}, {size.x, size.y + layout.fontSize}});
  if (focused) painter.Fill(band(penAt(selectionStart), penAt(caret)), {.color = selectionColor});
  painter.Write(layout, {&origin, 1}, *label);
  if (focused && std::fmod(Time::Now() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2) {
    painter.Fill(band(penAt(caret), penAt(caret) + kCaretWidth), {.color = label->color});
  }
}

}  // namespace wyldra
