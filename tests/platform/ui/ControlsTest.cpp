/*
 * Plays a finger on buttons, toggles, sliders, dropdowns and scrolling lists, and checks what they
 * report. The fixture supplies the canvas, the touches and the list of clicks, to which the
 * buttons it adds write their names. Controls are touched by screen position or by name, and the
 * tests tell apart changes made by the player, which are reported, and changes made by code, which
 * are not.
 */
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"

namespace wyldra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Controls = UiFixture;

TEST_F(Controls, AButtonClicksOnlyWhenReleasedInsideButAlwaysReleases) {
  Button& button = AddButton(canvas, "click", {100, 100});
  button.onPress.Add([&] { clicks.push_back("press"); });
  button.onRelease.Add([&] { clicks.push_back("release"); });
  Tap({102, 102});
  Drag({200, 200}, {600, 200}, 0);
  Drag({600, 200}, {200, 200}, 0);
  // The tap gives the first three entries and the drag that leaves the button the last two. The
  // drag that begins outside gives none, although it ends on the button.
  EXPECT_THAT(clicks, ElementsAre("press", "release", "click", "press", "release"));
}

TEST_F(Controls, AButtonThatIsSwitchedOffSwallowsTaps) {
  AddButton(canvas, "behind", {100, 100});
  // Lies exactly over the other button. It must keep the touch while switched off in either way,
  // or the one behind would click.
  Button& button = AddButton(canvas, "front", {100, 100});
  button.interactable = false;
  Tap({200, 200});
  button.interactable = true;
  button.SetEnabled(false);
  Tap({200, 200});
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Controls, AButtonMayBeDestroyedUnderTheFinger) {
  GameObject& button = AddButton(canvas, "gone", {100, 100}).Object();
  Down({200, 200});
  // The finger is still down, so its release comes when the button it pressed is gone.
  Destroy(button);
  Frames();
  Up({200, 200});
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Controls, BlockingImagesAndSortOrderDecideWhatIsHit) {
  AddButton(canvas, "covered", {100, 100});
  // A canvas of its own with a higher order lifts this button above the dimmer, although the
  // dimmer is added later.
  AddButton(canvas, "lifted", {400, 100}).Object().Add<Canvas>().sortOrder = 1;
  auto& dimmer = canvas.AddChild("Dimmer").Add<Image>();
  dimmer.blocksTouches = true;
  Tap({200, 200});
  // An image that blocks touches counts as UI even though nothing was clicked.
  EXPECT_TRUE(Ui::IsTouchOnUi());
  Tap({500, 200});
  EXPECT_THAT(clicks, ElementsAre("lifted"));

  dimmer.blocksTouches = false;
  Tap({200, 200});
  EXPECT_THAT(clicks, ElementsAre("lifted", "covered"));
  // Begins on empty ground and ends on a button: where the touch began decides.
  Drag({900, 900}, {200, 200}, 0);
  EXPECT_FALSE(Ui::IsTouchOnUi());
}

TEST_F(Controls, AToggleFlipsAndShowsItsCheckmark) {
  auto& toggle = Box(canvas, "Terms", {0, 0}, {200, 200}).Add<Toggle>();
  toggle.checkmark = toggle.Object().AddChild("Checkmark");
  std::vector<bool> changes;
  toggle.onValueChanged.Add([&](bool on) { changes.push_back(on); });
  // Set by code, so it is not among the changes; the first entry is the tap that turns it off.
  toggle.isOn = true;
  Tap("Terms");
  EXPECT_FALSE(toggle.checkmark->IsActive());
  Tap("Terms");
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(Controls, ASliderFollowsTheFingerAndReportsOnlyThePlayersChanges) {
  auto& slider = Box(canvas, "Volume", {100, 0}, {400, 120}).Add<Slider>();
  slider.maxValue = 10;
  slider.fill = RectTransform::Of(slider.Object().AddChild("Fill"));
  std::vector<float> changes;
  slider.onValueChanged.Add([&](float value) { changes.push_back(value); });

  slider.value = 5;
  // 5 of 10 fills half of the 400 units, from 100 to 300.
  EXPECT_EQ(slider.fill->ScreenRect(), (Rect{{100, 0}, {300, 120}}));
  // A quarter of the way along: (200 - 100) / 400 * 10 = 2.5. The 5 set by code was not reported.
  Tap({200, 60});
  EXPECT_THAT(changes, ElementsAre(2.5f));
  // Ends beyond the slider both sideways and upwards; the value still follows and stops at the
  // maximum.
  Drag({200, 60}, {900, 700}, 0);
  EXPECT_EQ(slider.value, 10);

  slider.interactable = false;
  Tap({200, 60});
  EXPECT_EQ(slider.value, 10);
}

TEST_F(Controls, ADropdownOffersItsOptionsAboveEverythingAndClosesOnATapOutside) {
  auto& dropdown = Box(canvas, "Language", {100, 100}, {500, 120}).Add<Dropdown>();
  dropdown.options = {"English", "French", "Dutch"};
  dropdown.caption = Label(dropdown.Object(), "");
  dropdown.rowTemplate = {"Option", [](GameObject& row) {
                            row.Add<Button>();
                            Label(row, "");
                          }};
  std::vector<int> changes;
  dropdown.onValueChanged.Add([&](int value) { changes.push_back(value); });
  // Ordered very high, yet the open dropdown must lie above it: the tap meant for this button
  // closes the dropdown and does not click.
  AddButton(canvas, "outside", {800, 1000}).Object().Add<Canvas>().sortOrder = 1000;

  Tap("English");
  Tap({900, 1100});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_THAT(clicks, IsEmpty());

  // Choosing the option that is already selected closes the list but reports nothing, so two
  // rounds give one change.
  for (int round = 0; round < 2; ++round) {
    Tap("Language");
    Tap("Dutch");
  }
  EXPECT_THAT(changes, ElementsAre(2));
  EXPECT_THAT(UiInspector::VisibleTexts(), ElementsAre("Dutch"));
}

TEST_F(Controls, DraggingAListScrollsItInsteadOfClickingARow) {
  ScrollList& list = AddList(50);
  // The finger travels 1490 - 1310 = 180 units and the list moves by the same amount, with no
  // coasting in the frames that follow. Letting go over a row is not a click.
  Drag({500, 1310}, {500, 1490}, 30);
  Frames(30);
  EXPECT_NEAR(list.offset, 180, 0.01);
  Tap({500, 1400});
  Tap({500, 400});
  EXPECT_THAT(clicks, ElementsAre("Pet 1"));
}

TEST_F(Controls, AFlickedListCoastsUntilATouchStopsItOrItEnds) {
  ScrollList& list = AddList(12);
  Drag({500, 600}, {500, 1400}, 0);
  Frames(2);
  // Catches the moving list, so it must stop it and click no row.
  Tap({500, 1000});
  const float stoppedAt = list.offset;
  // The finger moved 800 units, so anything beyond that was coasting.
  EXPECT_GT(stoppedAt, 900);
  Frames(30);
  EXPECT_EQ(list.offset, stoppedAt);
  EXPECT_THAT(clicks, IsEmpty());

  Drag({500, 1000}, {500, 1300}, 0);
  Frames(120);
  // The end of the list, where coasting stops.
  EXPECT_EQ(list.offset, 1400);
  // Far more than the way back, so the offset is held at 0.
  input.TurnWheel(100);
  Frames();
  EXPECT_EQ(list.offset, 0);
}

}  // namespace
}  // namespace wyldra
