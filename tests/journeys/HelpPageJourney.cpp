#include "platform/services/WebView.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra {
namespace {

class HelpPageJourney : public test::Journey {};

TEST_F(HelpPageJourney, CoversTheHubUntilItIsClosedEvenWithoutABrowserEngine) {
  test::SignInAsGuest(player);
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

}  // namespace
}  // namespace wyldra
