/*
 * Checks that taps on popups count while these are still growing or shrinking, and that each popup
 * ends up fully open or fully closed. Make builds a popup whose one button records its name and
 * closes it, in one of two ways: by animating its scale or by switching its frame on and off. The
 * tests then tap a set number of frames into a motion and let it run out before they look at the
 * result.
 */
#include <deque>

#include "core/helpers/Motion.h"
#include "platform/scene/Tween.h"
#include "platform/ui/UiFixture.h"
#include "scenes/kit/Kit.h"

namespace wyldra {
namespace {

/// Popups as tall as the game's message, each closed by its one button.
class PopupMotion : public UiFixture {
 protected:
  struct Shown {
    kit::Popup popup;
    std::string button;
    bool byShowing;

    void Open() const {
      if (byShowing) return popup.frame.SetActive(true);
      Motion::Open(popup.frame);
    }
    // Covers both ways of closing: one switches the frame off, the other shrinks it to nothing.
    bool IsOpen() const { return popup.frame.IsActive() && popup.frame.localScale.x > 0; }
  };

  Shown& Make(const std::string& name, bool byShowing, kit::Layer layer = kit::Layer::Popup) {
    const kit::Popup popup = kit::MakePopup(canvas, name, "Notice", layer);
    popup.Message("", 280);
    const std::string button = name + "Ok";
    // The frame is captured by address because it belongs to the scene and outlives this local
    // popup; the other values are copied.
    popup.Action(button, "OK").onClick.Add([this, button, byShowing, frame = &popup.frame] {
      clicks.push_back(button);
      byShowing ? frame->SetActive(false) : Motion::Close(*frame, Motion::kQuickCloseSeconds);
    });
    if (byShowing) popup.OpenByShowing();
    return shown.emplace_back(popup, button, byShowing);
  }

  // A deque keeps references to its elements valid when more are added at the end. The tests hold
  // on to what Make returned while calling it again, which a growing vector would break.
  std::deque<Shown> shown;
};

TEST_F(PopupMotion, AnEarlyTapOnTheButtonClosesThePopupAndALaterOpenShowsIt) {
  for (const bool byShowing : {false, true}) {
    const Shown& popup = Make(byShowing ? "Shown" : "Scaled", byShowing);
    Frames();
    for (const int frames : {1, 3, 8, 14}) {
      SCOPED_TRACE(testing::Message() << popup.button << " tapped " << frames << " frames in");
      clicks.clear();
      popup.Open();
      Frames(frames);
      Tap(popup.button);
      EXPECT_THAT(clicks, testing::ElementsAre(popup.button));
      Frames(60);
      EXPECT_FALSE(popup.IsOpen());

      // Opened again once closed, and then while it shrinks away.
      for (const int closingFrames : {4, 60}) {
        popup.Open();
        Frames(60);
        // Exactly one, also after an opening that cut a closing short; the interrupted motion may
        // not leave the popup a little too small.
        EXPECT_EQ(popup.popup.frame.localScale.x, 1);
        Tap(popup.button);
        Frames(closingFrames);
      }
      EXPECT_FALSE(popup.IsOpen());
      // One early tap and one for each of the two reopenings.
      EXPECT_EQ(clicks.size(), 3);
    }
  }
}

TEST_F(PopupMotion, AFingerOnAnOpeningPopupHoldsItUntilLifted) {
  const Shown& popup = Make("Scaled", false);
  Frames();
  popup.Open();
  Frames(3);
  const float early = popup.popup.frame.localScale.x;
  // The middle of the card and not the button, so the finger holds the popup without clicking
  // anything.
  const Vec2 onCard = RectOf(popup.popup.frame).Center();
  Down(onCard);
  Frames(30);
  // Compared exactly, as the scale must not move at all while the finger is down, even over 30
  // frames.
  EXPECT_EQ(popup.popup.frame.localScale.x, early);
  Up(onCard);
  Frames(30);
  EXPECT_EQ(popup.popup.frame.localScale.x, 1);
  EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(PopupMotion, AMessageOpenedWhileAPopupClosesTakesAnEarlyTap) {
  const Shown& popup = Make("Popup", false);
  // On a layer of its own above the popup, so its button must take the tap although the popup
  // below is still shrinking.
  const Shown& message = Make("Message", false, kit::Layer::Message);
  Frames();
  popup.Open();
  Frames(60);
  Tap(popup.button);
  message.Open();
  Frames(3);
  Tap(message.button);
  Frames(60);
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_FALSE(message.IsOpen());
  EXPECT_THAT(clicks, testing::ElementsAre(popup.button, message.button));
}

// A popup that shrinks away takes no taps, and none on it reach what is behind; a popup of its layer that
// opens meanwhile takes a tap on its button, whichever of the two the scene built first.
TEST_F(PopupMotion, APopupOpenedWhileAnotherOfItsLayerClosesTakesATap) {
  // Fills the whole screen, so that a tap let through by the popups has something to land on.
  AddButton(canvas, "Behind", {0, 0}, {1080, 1920});
  for (const bool newerBuiltFirst : {false, true}) {
    const std::string order = newerBuiltFirst ? "NewerFirst" : "ClosingFirst";
    SCOPED_TRACE(order);
    const Shown* newer = nullptr;
    const Shown* closing = nullptr;
    // Runs through {false, true} or {true, false}, so the same two popups are built in either
    // order and each pointer still gets the right one.
    for (const bool isNewer : {newerBuiltFirst, !newerBuiltFirst})
      (isNewer ? newer : closing) = &Make(order + (isNewer ? "Newer" : "Closing"), false);
    Frames();
    clicks.clear();
    closing->Open();
    Frames(60);
    Tap(closing->button);
    Frames(4);
    const Vec2 onClosingButton = RectOf(*FindByName(closing->button)).Center();
    // Aims at the spot instead of naming the button, because this tap is meant to achieve nothing.
    // The list of clicks must not grow.
    Tap(onClosingButton);
    EXPECT_THAT(clicks, testing::ElementsAre(closing->button));

    newer->Open();
    Frames(12);
    // Makes sure the case is a real one: had the closing popup already shrunk away, the newer one
    // would have nothing to compete with for the tap.
    ASSERT_GT(closing->popup.frame.localScale.x, 0.5f);
    Tap(RectOf(*FindByName(newer->button)).Center());
    EXPECT_THAT(clicks, testing::ElementsAre(closing->button, newer->button));
    Frames(60);
    EXPECT_FALSE(closing->IsOpen());
    EXPECT_FALSE(newer->IsOpen());
  }
}

}  // namespace
}  // namespace wyldra
