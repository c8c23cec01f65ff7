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
  Tap("Row", 30);
  Tap("Pet 2");
  EXPECT_THAT(clicks, ElementsAre("Pet 30", "Pet 2"));
  EXPECT_FALSE(UiInspector::AimAt("Row", 40).point);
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
  const char* const kTexts[] = {"{global.status}", "You have {amount} rings", "Braces { and }", "{}", "{ 5 }",
                                "{9lives}", "A { lone brace"};
  float y = 0;
  for (const char* text : kTexts) Label(Box(canvas, text, {0, y += 130}, {900, 120}), text);
  EXPECT_THAT(UiInspector::Audit(), ElementsAre(HasSubstr("\"{global.status}\" shows a variable unfilled"),
                                                HasSubstr("\"You have {amount} rings\" shows")));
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
  Frames();
  EXPECT_THAT(UiInspector::Audit(), ElementsAre(HasSubstr("Canvas/Clipped/Label: \"Bartholomew the")));
  clipped.Focus();
  Frames();
  EXPECT_THAT(UiInspector::Audit(), testing::IsEmpty());
}

}  // namespace
}  // namespace wyldra
