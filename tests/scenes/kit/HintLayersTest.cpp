/*
 * Checks how hints and notices behave when popups open over them: what lies behind is dimmed and
 * cannot be tapped, while a hint that points into the popup appears with it. The fixture builds
 * one button and hint on each side, and its buttons all record their names in clicks, so a test
 * can tell which taps got through.
 */
#include "platform/ui/UiFixture.h"
#include "scenes/kit/Kit.h"

namespace wyldra {
namespace {

using kit::Layer;
using kit::Tone;

/// A button on the hud and one in a popup, each with a pointer at it, and a notice that goes with the hud.
class HintLayers : public UiFixture {
 protected:
  HintLayers() {
    onHud = &kit::TextButton(canvas, "Leave", "Leave", Tone::Red, kit::At(Alignment::Bottom, {420, 132}));
    kit::PointAt(onHud->Object(), "LeaveHint", "Go for a walk and catch a wild pet!").SetActive(true);
    GameObject& notice = kit::LiftedOver(kit::Group(canvas, "Notice", kit::TopBand(132)), Layer::Hud);
    Button& share = kit::TextButton(notice, "DoShared", "Share and get a gift!", Tone::Blue, kit::Fill());
    inPopup = &popup.Action("Take", "OK");
    kit::PointAt(inPopup->Object(), "TakeHint", "Spend crystals to level it up.").SetActive(true);
    for (Button* button : {onHud, inPopup, &share}) {
      // The pointer is captured by value, since the loop variable is gone by the time of a click.
      button->onClick.Add([this, button] { clicks.push_back(button->Object().name); });
    }
    // Built outside a scene, a binding wakes before it is given its entry.
    for (const Ref<LocalizedText>& binding : FindAllByType<LocalizedText>()) binding->Refresh();
  }

  // A popup is shut by its scale, so setting that to one opens it at once, with no motion to wait
  // for.
  static void Open(const kit::Popup& shown) { shown.frame.localScale = Vec3(1); }
  static bool Sees(std::string_view text) {
    return std::ranges::count(UiInspector::VisibleTexts(), text) > 0;
  }

  // Initialised before the constructor's body runs, which already adds a button to it.
  kit::Popup popup = kit::MakePopup(canvas, "Offer", "Notice");
  Button* onHud = nullptr;
  Button* inPopup = nullptr;
};

TEST_F(HintLayers, APopupDimsAndBlocksWhatIsBehindItButNotAHintIntoIt) {
  Frames();
  EXPECT_TRUE(Sees("Go for a walk and catch a wild pet!"));
  EXPECT_FALSE(Sees("Spend crystals to level it up."));
  // The control case: with the popup shut, the notice's button takes taps. Its name must later
  // come first in clicks.
  Tap("DoShared");

  Open(popup);
  Frames();
  EXPECT_FALSE(Sees("Go for a walk and catch a wild pet!"));
  EXPECT_FALSE(Sees("Share and get a gift!"));
  // Asks for the reason as well, so that a button that is missing or off the screen does not pass
  // for a covered one.
  EXPECT_EQ(UiInspector::AimAt("Leave").failure, "covered");
  EXPECT_EQ(UiInspector::AimAt("DoShared").failure, "covered");
  EXPECT_TRUE(Sees("Spend crystals to level it up."));
  Tap("Take");
  EXPECT_THAT(clicks, testing::ElementsAre("DoShared", "Take"));

  // One layer higher, this popup treats the first as the first treated the hud: its hint is dimmed
  // and its button covered.
  const kit::Popup later = kit::MakePopup(canvas, "Question", "Notice", Layer::TopPopup);
  Open(later);
  Frames();
  EXPECT_FALSE(Sees("Spend crystals to level it up."));
  EXPECT_EQ(UiInspector::AimAt("Take").failure, "covered");
}

}  // namespace
}  // namespace wyldra
