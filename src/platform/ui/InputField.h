#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Event.h"
#include "platform/ui/Control.h"
#include "platform/ui/Text.h"

namespace wyldra {

struct KeyPress;

/// One line of editable text. While it is edited, a line longer than the label scrolls inside it; otherwise
/// the label sets it as it sets any text, so that it shows whole if the label shrinks or wraps it.
class InputField : public Control {
 public:
  /// UTF-8. May be assigned at any time.
  std::string text;
  /// A child that gives the text its rectangle, font, size and colour; the field writes and draws it.
  Ref<Text> label;
  /// Optional; shown only while the text is empty.
  Ref<Text> placeholder;
  /// A read-only field keeps its text and shows no caret, but a tap still gives it the focus, so that what is
  /// typed at it goes nowhere else. Locked during an edit, it loses the focus.
  bool readOnly = false;
  /// Shows a dot for each character.
  bool masked = false;
  bool selectAllOnFocus = false;
  /// The most characters that the player can enter.
  int characterLimit = 256;
  Color selectionColor{0.25f, 0.65f, 0.96f, 0.4f};
  /// Raised by the player's edits only.
  Event<const std::string&> onValueChanged;
  /// The field lost the focus: by Enter, Escape, a touch elsewhere, or going out of sight.
  Event<const std::string&> onEndEdit;

  /// Also unlocks the caret of a field that took the focus read-only and has been made editable since.
  void Focus();
  /// Gives up the focus, if it has it.
  void EndEdit();
  bool IsFocused() const;
  /// Focused and editable.
  bool IsEditing() const;
  /// Focused while editable, and read-only since: its edit is over.
  bool WasLockedInEdit() const;
  void SelectAll();
  /// Puts text at the caret, in place of the selection, as typing or pasting does.
  void Insert(std::string_view typed);
  /// Applies this frame's keys and typed text; the toolkit calls it on the focused field.
  void ReadKeyboard();

  void Arrange() override;
  void OnTap(Vec2 point) override;
  void OnDisable() override { EndEdit(); }
  /// Draws the label's line with the selection and the caret; the label calls it while the field is edited.
  void DrawLine(Painter& painter);

 private:
  int Length() const;
  void MoveCaret(int position);
  void StepCaret(int direction);
  void Erase(int direction);
  void Apply(const KeyPress& press);
  std::string ShownText() const;
  /// Where the line starts in a label of that width.
  float LineStart(float lineWidth, float width) const;

  // Counted in characters. The selection lies between the two.
  int caret = 0;
  int selectionStart = 0;
  float scroll = 0;
  double caretMovedAt = 0;
  bool lockedWhenFocused = false;
};

}  // namespace wyldra
