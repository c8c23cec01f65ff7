/*
 * Types into an InputField through queued key presses and checks the text, the caret, the focus
 * and the reports at the end of an edit. The fixture derives from the common UI fixture and adds
 * one field with a label and a placeholder. Keys reach the field only while it has the focus, so
 * each test first taps it or calls Focus.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/ui/UiFixture.h"

namespace wyldra {
namespace {

using testing::ElementsAre;

class Typing : public UiFixture {
 protected:
  Typing() {
    field.label = Label(field.Object(), "");
    field.label->alignment = Alignment::Left;
    field.placeholder = Label(field.Object(), "Your name");
    field.onEndEdit.Add([this](const std::string& text) { ended.push_back(text); });
  }

  // Queues all presses before letting frames run, so a batch must be worked through in the order
  // given.
  void Press(std::initializer_list<KeyPress> presses) {
    for (const KeyPress& press : presses) input.Press(press);
    Frames();
  }

  // Initialised before the constructor's body runs, which then attaches the labels and the
  // listener to it.
  InputField& field = Box(canvas, "name", {100, 100}, {400, 120}).Add<InputField>();
  std::vector<std::string> ended;
};

TEST_F(Typing, KeysEditWholeCharactersAtTheCaret) {
  EXPECT_THAT(UiInspector::VisibleTexts(), ElementsAre("Your name"));
  Tap("name");
  // The line break is dropped, leaving é한글!. Left and Backspace remove 글, and x goes in its place.
  // Backspace at the start does nothing, and Delete takes é, so 한x! remains.
  Press({{.text = "é한\n글!"},
         {Key::Left},
         {Key::Backspace},
         {.text = "x"},
         {Key::Home},
         {Key::Backspace},
         {Key::Delete}});
  EXPECT_THAT(UiInspector::VisibleTexts(), ElementsAre("한x!"));

  // A tap near the right edge puts the caret at the end. With three characters there and a limit
  // of five, "123" is cut to "12"; what follows Enter is ignored.
  Tap({490, 160});
  field.characterLimit = 5;
  Press({{.text = "123"}, {Key::Enter}, {.text = "late"}});
  EXPECT_THAT(ended, ElementsAre("한x!12"));
}

TEST_F(Typing, ASelectionIsReplacedAndTheGameMayShortenTheTextMeanwhile) {
  field.text = "Ember";
  field.selectAllOnFocus = true;
  Tap("name");
  Press({{.text = "Pebble"}});
  EXPECT_EQ(field.text, "Pebble");
  // The caret stood behind six characters and the text now has two, so it must be brought back
  // before Backspace can use it.
  field.text = "ab";
  Press({{Key::Backspace}});
  EXPECT_EQ(field.text, "a");
}

TEST_F(Typing, ATappedReadOnlyFieldHoldsTheKeysWithoutACaretUntilItIsUnlockedAndLockedAgain) {
  field.text = "sé";
  field.readOnly = field.masked = true;
  Tap("name");
  Press({{.text = "x"}, {Key::Backspace}, {Key::Delete}});
  EXPECT_EQ(Ui::FocusedField().Get(), &field);
  EXPECT_EQ(field.text, "sé");
  // One dot for each character, not for each byte: é takes two bytes but shows one dot.
  EXPECT_THAT(UiInspector::VisibleTexts(), ElementsAre("••"));
  const DrawList drawn = Drawn();
  // The caret and the selection are plain quads without a texture, so finding none means that
  // neither is drawn.
  EXPECT_TRUE(std::ranges::all_of(drawn.screenQuads, [](const Quad& quad) {
    return static_cast<bool>(quad.texture);
  })) << "no caret, no selection";
  Press({{Key::Enter}});
  EXPECT_FALSE(Ui::FocusedField());

  // As an edit button does, once the field holds the focus again.
  Tap("name");
  field.readOnly = false;
  // The field has the focus already; calling Focus again after unlocking is what lets the typing
  // through.
  field.Focus();
  Press({{.text = "x"}});
  EXPECT_EQ(field.text, "séx");
  field.readOnly = true;
  Frames();
  EXPECT_FALSE(Ui::FocusedField()) << "locking the field ends its edit";
  EXPECT_THAT(ended, ElementsAre("sé", "séx"));
}

TEST_F(Typing, TheEditEndsOnATouchElsewhereOrWhenTheFieldGoesOutOfSight) {
  field.Focus();
  Tap({900, 900});
  EXPECT_EQ(ended.size(), 1u);
  field.Focus();
  Frames();
  // Scaled to nothing, the field is still active but cannot be seen, which also ends the edit.
  canvas.localScale = Vec3(0);
  Frames();
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(Typing, ALongLineScrollsToKeepTheCaretInside) {
  field.text = std::string(80, 'W');
  field.Focus();
  const DrawList drawn = Drawn();
  const Quad& caret = drawn.screenQuads.back();
  EXPECT_FALSE(caret.texture);
  // The field spans 100 to 500, so the caret rests at its right edge.
  EXPECT_NEAR(caret.corners[2].x, 500, 0.1);
  // Far fewer than the 80 letters: those outside the field are not drawn at all, and the rest are
  // clipped at its left edge.
  EXPECT_LT(drawn.screenQuads.size(), 15u);
  EXPECT_EQ(drawn.screenQuads.front().clip.value().min.x, 100);
}

}  // namespace
}  // namespace wyldra
