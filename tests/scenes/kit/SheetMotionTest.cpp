#include "core/helpers/Motion.h"
#include "platform/ui/UiFixture.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StillUnderFinger.h"

namespace wyldra {
namespace {

/// A sheet parked on the right, with a button in its body and its own back button.
class SheetMotion : public UiFixture {
 protected:
  SheetMotion() {
    kit::TextButton(sheet.body, "Choose", "OK", kit::Tone::Green,
                    kit::At(Alignment::Top, {600, 160}, {0, -200}))
        .onClick.Add([this] { clicks.push_back("Choose"); });
    sheet.close.onClick.Add([this] {
      clicks.push_back("Back");
      Motion::SlideOut(sheet.panel);
    });
  }

  /// A finger that rests a tenth of a second, as a player's does.
  void SlowTap(Vec2 point) {
    Down(point);
    Frames(5);
    Up(point);
  }

  kit::Sheet sheet = kit::MakeSheet(canvas, "Shop", "Notice", "BackButton", kit::Parked::Right);
};

TEST_F(SheetMotion, ATapOnASlidingSheetsButtonCountsAndTheSheetStaysWhereTheTapLeftIt) {
  for (const std::string button : {"Choose", "BackButton"}) {
    for (const int frames : {9, 12, 20}) {
      SCOPED_TRACE(testing::Message() << button << " tapped " << frames << " frames in");
      clicks.clear();
      Motion::SlideIn(sheet.panel);
      Frames(frames);
      const Rect at = RectOf(*FindByName(button));
      SlowTap(at.Center());
      EXPECT_THAT(clicks, testing::ElementsAre(button == "BackButton" ? "Back" : "Choose"));
      Frames(60);
      const bool isBack = button == "BackButton";
      EXPECT_EQ(RectTransform::Of(sheet.panel).anchoredPosition,
                isBack ? Motion::kOffRight : Motion::kOnScreen);
      Motion::SlideOut(sheet.panel);
      Frames(60);
    }
  }
}

TEST_F(SheetMotion, APanelThatRestsBesideTheMiddleHoldsStillOnlyOnItsWayThere) {
  // Like the pet's measurements: it shows off centre, and parks where the screen still holds part of it.
  constexpr Vec2 kShown{200, 300}, kParked{-300, 300};
  GameObject& panel = kit::Group(canvas, "Measurements", kit::At(Alignment::Center, {480, 172}, kParked));
  kit::HoldStillUnderFingerWhileSliding(panel, kShown);
  kit::Paint(panel, nullptr, kit::kCream).blocksTouches = true;
  const Vec2& at = RectTransform::Of(panel).anchoredPosition;
  const auto movesUnderAFinger = [&] {
    const Vec2 point = RectOf(panel).Center();
    Down(point);
    const Vec2 held = at;
    Frames(10);
    const bool moved = at != held;
    Up(point);
    return moved;
  };

  Motion::SlideIn(panel, kShown);
  Frames(3);
  EXPECT_FALSE(movesUnderAFinger()) << "on its way in";
  Frames(60);
  EXPECT_EQ(at, kShown);

  Motion::SlideOut(panel, kParked);
  Frames(3);
  EXPECT_TRUE(movesUnderAFinger()) << "on its way out";
  Frames(60);
  EXPECT_EQ(at, kParked);
}

}  // namespace
}  // namespace wyldra
