/*
 * Plays the hub's help page as a guest, first with no browser engine at all, then with a scripted
 * one that writes down each zoom it is asked for.
 */
#include "platform/services/WebView.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/ScriptedWebEngine.h"

namespace wyldra {
namespace {

class HelpPageJourney : public test::Journey {};

TEST_F(HelpPageJourney, CoversTheHubUntilItIsClosedEvenWithoutABrowserEngine) {
  test::SignInAsGuest(player);
  // A null engine brings up the message in place of a page, and the second visit shows that the
  // first one closed completely.
  Runtime::Current().Share(std::shared_ptr<WebEngine>());
  for (int visit = 0; visit < 2; ++visit) {
    player.TapWhenReady("OpenWebviewPopup");
    player.WaitForText("cannot show web pages");
    EXPECT_FALSE(player.CanTap("GoToBattleScene"));
    player.TapWhenReady("CloseWebView");
    player.Frame();
    EXPECT_FALSE(FindByType<WebView>());
    EXPECT_TRUE(player.CanTap("GoToBattleScene"));
  }
}

TEST_F(HelpPageJourney, TwoFingersOrCtrlAndTheWheelZoomTheHelpPageWhereItShows) {
  test::SignInAsGuest(player);
  player.Key("F1");
  EXPECT_TRUE(player.Sees("Ctrl + wheel"));
  EXPECT_TRUE(player.Sees("Zoom the help page"));
  player.Key("F1");

  const test::Transcript& page = Runtime::Current().Provide<WebEngine, test::ScriptedEngine>().transcript;
  player.Pinch({540, 1000}, 2);
  player.TapWhenReady("OpenWebviewPopup");
  player.Pinch({540, 1000}, 2);
  player.Pinch({540, 60}, 2);
  // Of three pinches one counts: the first finds no page open, the third at y 60 misses it, and
  // 1000 becomes 920 on the page.
  EXPECT_THAT(page.zooms, testing::ElementsAre(std::pair(2.f, Vec2(540, 920))));
  player.TapWhenReady("CloseWebView");
}

}  // namespace
}  // namespace wyldra
