/*
 * Checks what the UI inspector tells of a canvas: which texts are visible, which controls can be
 * reached, where to aim a tap or why none can land, and which layout faults an audit names. The
 * tests build small layouts with the fixture, often with sound neighbours beside the bad ones.
 * ElementsAre compares the full list in order, so an extra finding on a sound neighbour fails the
 * test as surely as a missing one.
 */
#include "platform/ui/UiFixture.h"

#include "platform/ui/InputField.h"

namespace wyldra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Inspecting = UiFixture;

TEST_F(Inspecting, OnlyWhatAPlayerCanSeeAndReachIsListedAndEachMissHasItsReason) {
  const auto add = [&](const std::string& name, Vec2 corner) -> Button& {
    Button& button = AddButton(canvas, name, corner, {300, 200});
    Label(button.Object(), name + " text");
    return button;
  };
  add("inactive", {0, 0}).Object().SetActive(false);
  add("closed", {0, 0}).Object().localScale = Vec3(0);
  add("away", {2100, 0});
  add("covered", {0, 400});
  add("peeking", {330, 400});
  add("off", {0, 1000}).interactable = false;
  // Added last, so it lies over the buttons before it, from x 0 to 520. "covered" ends at 300 and
  // is wholly beneath; "peeking" runs from 330 to 630, so its middle at 480 is hidden and a tap
  // has to aim at the strip past 520.
  Box(canvas, "Panel", {0, 400}, {520, 200}).Add<Image>().blocksTouches = true;

  EXPECT_THAT(UiInspector::VisibleTexts(), ElementsAre("peeking text", "off text"));
  EXPECT_THAT(UiInspector::ReachableControls(), ElementsAre(testing::FieldsAre("peeking", "peeking text")));
  const std::pair<const char*, const char*> kMisses[] = {
      {"inactive", "hidden"},      {"closed", "hidden"}, {"away", "off screen"},
      {"covered text", "covered"}, {"off", "disabled"},  {"nothing", "not found"},
  };
  for (const auto& [what, failure] : kMisses) EXPECT_EQ(UiInspector::AimAt(what).failure, failure) << what;
  Tap("peeking text");
  EXPECT_THAT(clicks, ElementsAre("peeking"));
}

TEST_F(Inspecting, AimingSkipsHiddenNamesakesAndScrollsToARow) {
  AddButton(canvas, "Row", {0, 0}).Object().localScale = Vec3(0);
  ScrollList& list = AddList(40);
  // Had the shrunken "Row" been counted, number 30 would be "Pet 29".
  Tap("Row", 30);
  Tap("Pet 2");
  EXPECT_THAT(clicks, ElementsAre("Pet 30", "Pet 2"));
  EXPECT_FALSE(UiInspector::AimAt("Row", 40).point);
  // Rows are 200 high, so two of them are above the view and "Pet 2" is the topmost shown.
  EXPECT_EQ(list.offset, 400);
}

TEST_F(Inspecting, TheAuditNamesCutOrTinyTextsAndSmallControls) {
  Label(AddButton(canvas, "Fine", {0, 0}, {300, 120}).Object(), "Play");
  Label(Box(canvas, "Cut", {0, 200}, {200, 50}), "Far too long for this box");
  Label(Box(canvas, "Tiny", {0, 400}, {200, 50}), "Small").fontSize = 24;
  AddButton(canvas, "Narrow", {0, 600}, {100, 200});
  EXPECT_THAT(UiInspector::Audit(),
              ElementsAre(HasSubstr("is cut"), HasSubstr("only 24 px"), HasSubstr("Canvas/Narrow")));
}

TEST_F(Inspecting, TheAuditNamesATextThatShowsAVariableUnfilled) {
  // Just the first two hold a name between braces. The rest have nothing, a space or a digit after
  // the brace, or no closing brace, and pass as plain text.
  const char* const kTexts[] = {"{global.status}", "You have {amount} rings", "Braces { and }", "{}", "{ 5 }",
                                "{9lives}", "A { lone brace"};
  float y = 0;
  for (const char* text : kTexts) Label(Box(canvas, text, {0, y += 130}, {900, 120}), text);
  EXPECT_THAT(UiInspector::Audit(), ElementsAre(HasSubstr("\"{global.status}\" shows a variable unfilled"),
                                                HasSubstr("\"You have {amount} rings\" shows")));
}

// Each label's own box is wide enough for it, so only its button can show the fault.
TEST_F(Inspecting, TheAuditNamesALabelThatIsWiderThanItsButtonOrSticksOutOfIt) {
  // The caption is 400 wide in a 160 button. With its corner at -120 it spans -120 to 280, centred
  // on the button's middle at 80, and wrapping is off so that a long text runs on in one line.
  const auto tile = [&](const std::string& name, Vec2 corner, Vec2 labelCorner, const char* text) -> Text& {
    GameObject& button = AddButton(canvas, name, corner, {160, 160}).Object();
    GameObject& row = Box(button, "Row", {0, 0}, {160, 160});
    Text& label = Label(Box(row, "Caption", labelCorner, {400, 50}), text);
    label.wrap = false;
    return label;
  };
  tile("Fits", {0, 0}, {-120, 0}, "Share");
  tile("Wide", {0, 300}, {-120, 0}, "Leaderboard");
  // Its letters would fit, but not the outline drawn round them.
  tile("Outlined", {300, 0}, {-120, 0}, "Share").outlineWidth = 40;
  tile("Beside", {0, 600}, {60, 55}, "Share");
  tile("Below", {0, 900}, {-120, -30}, "Share");
  // A hint that follows its button about stands wholly off it; a panel is not a control.
  tile("Pointed", {300, 1200}, {-120, 200}, "Catch a wild pet!");
  Label(Box(Box(canvas, "Panel", {600, 0}, {100, 100}), "Caption", {0, 0}, {400, 50}), "Not a control");
  GameObject& tall = AddButton(canvas, "Tall", {600, 300}, {300, 120}).Object();
  Label(Box(tall, "Lines", {0, -40}, {300, 200}), "One\nTwo\nThree");
  EXPECT_THAT(UiInspector::Audit(),
              ElementsAre(HasSubstr("Wide/Row/Caption/Label: \"Leaderboard\" is 2"),
                          HasSubstr("wider than Outlined"), HasSubstr("\"Share\" sticks out of Beside"),
                          HasSubstr("sticks out of Below"), HasSubstr("taller than Tall (120 px)")));
  // The width depends on the font, so its digits are left open above and the ending is checked on
  // its own.
  EXPECT_THAT(UiInspector::Audit()[0], testing::EndsWith(" px wide, wider than Wide (160 px)"));
}

TEST_F(Inspecting, TheAuditNamesAFieldThatCutsItsTextButNotOneThatScrollsWhileEdited) {
  const auto field = [&](const char* name, Vec2 corner, bool oneLine) -> InputField& {
    GameObject& box = Box(canvas, name, corner, {300, 120});
    InputField& field = box.Add<InputField>();
    field.text = "Bartholomew the Magnificent the Third";
    field.label = Label(box, "");
    field.label->shrinkFirst = true;
    field.label->wrap = !oneLine;
    return field;
  };
  field("Whole", {0, 0}, false);
  InputField& clipped = field("Clipped", {0, 200}, true);
  // The label was made empty; the frame lets the field put its text there before the audit.
  Frames();
  EXPECT_THAT(UiInspector::Audit(), ElementsAre(HasSubstr("Canvas/Clipped/Label: \"Bartholomew the")));
  clipped.Focus();
  Frames();
  EXPECT_THAT(UiInspector::Audit(), testing::IsEmpty());
}

}  // namespace
}  // namespace wyldra
