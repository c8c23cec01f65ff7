/*
 * Runs the web page screen against a scripted engine, which records calls, taps, scrolling and
 * zooms in a transcript and hands out the events placed in it. Open presses the screen's button,
 * and the tests then compare the transcript with the addresses and gestures they put in.
 */
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "support/Journey.h"
#include "support/ScriptedWebEngine.h"
#include "support/WebPageScene.h"

namespace wyldra {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = WebEvent::Kind;
using test::ScriptedEngine;
using test::Transcript;

class SampleWebViewTest : public test::Journey {
 protected:
  SampleWebViewTest() : Journey(test::RegisterWebPageScene) {}

  void Open(std::string url) {
    // The address must be set before the button is pressed, and the frame afterwards lets the page
    // open.
    screen.Url = std::move(url);
    screen.OpenWebViewButton();
    player.Frame();
  }

  // The members are set up in this order: the scripted engine is in place before the screen is
  // looked up and used.
  Transcript& page = Runtime::Current().Provide<WebEngine, ScriptedEngine>().transcript;
  SampleWebView& screen = player.Find<SampleWebView>();
};

TEST_F(SampleWebViewTest, OpensAnAddressAboveTheBandAndTheSameButtonClosesIt) {
  Open("https://example.org/a b c?d=%41");
  screen.Back();
  screen.Next();
  // Spaces are escaped, but the existing "%41" is kept and does not become "%2541".
  EXPECT_THAT(page.calls, ElementsAre("https://example.org/a%20b%20c?d=%41", "back", "forward"));
  EXPECT_EQ(page.size, Vec2(1080, 1770));
  EXPECT_EQ(page.openPages, 1);

  screen.OpenWebViewButton();
  player.Frame();
  // The page is closed already, so closing again and going back must change nothing.
  screen.CloseWebViewButton();
  screen.Back();
  EXPECT_EQ(page.openPages, 0);
}

TEST_F(SampleWebViewTest, CopiesAShippedPageWithItsPictureAndScript) {
  Open("web/how-to-play.html");
  // Opening the page alone must bring its picture and script along, byte for byte.
  for (const char* file : {"web/how-to-play.jpg", "web/how-to-play.js", "web/how-to-play.html"})
    EXPECT_TRUE(ReadFile(DataDir() / file) == ReadFile(Device::AssetPath(file)).value()) << file;
  EXPECT_THAT(page.calls, ElementsAre("file://" + (DataDir() / "web/how-to-play.html").string()));
}

TEST_F(SampleWebViewTest, LoadsFromADataFolderWithAnAwkwardName) {
  // A space, "#" and "%" become "%20", "%23" and "%25". Left as it is, "#" would cut the path off
  // as a fragment.
  Runtime::Current().Get<Settings>().dataDir /= "my #1 100%";
  Open("web/how-to-play.html");
  EXPECT_THAT(page.calls, ElementsAre(EndsWith("/my%20%231%20100%25/web/how-to-play.html")));
}

TEST_F(SampleWebViewTest, LoadsNothingWhenAFileIsMissing) {
  Open("web/absent.html");
  EXPECT_THAT(page.calls, IsEmpty());
}

TEST_F(SampleWebViewTest, ShowsMessagesAndErrorsAndAsksALoadedPageForItsUserAgent) {
  Open("https://example.org/");
  const std::pair<WebEvent, const char*> cases[] = {
      {{Kind::Message, "hello"}, "hello"}, {{Kind::Error, "no route"}, "no route"},
      {{Kind::HttpError, "404"}, "404"},   {{Kind::Started, "a"}, "404"},
      {{Kind::Hooked, "b"}, "404"},        {{Kind::Loaded, "c"}, "404"}};
  for (const auto& [event, status] : cases) {
    // One event is handed over per frame. Messages and errors replace the status, while the other
    // three kinds leave "404" standing.
    page.due = {event};
    player.Frame();
    EXPECT_EQ(screen.status->text, status);
  }
  EXPECT_THAT(page.calls, ElementsAre("https://example.org/", HasSubstr("'ua=' + navigator.userAgent")));
}

TEST_F(SampleWebViewTest, ATouchTapsThePageAndADragOnlyScrollsIt) {
  Open("https://example.org/");
  player.Touch({200, 1800});
  player.Touch({200, 100});
  player.Swipe({500, 600}, {500, 1000}, 0.3f);
  player.Wait(2);
  // The page counts y from its top: 1920 - 1800 = 120. The touch at y 100 falls in the band of
  // 1920 - 1770 = 150 below the page and is no tap.
  EXPECT_THAT(page.taps, ElementsAre(Vec2(200, 120)));
  EXPECT_GT(page.scrolled.y, 400);
  EXPECT_NEAR(page.scrolled.x, 0, 0.01);
}

TEST_F(SampleWebViewTest, APinchOnThePageZoomsItAboutItsCentreAndEndsTheTouchsDragAndTap) {
  using Zoom = std::pair<float, Vec2>;
  Open("https://example.org/");
  player.Pinch({300, 1000}, 1.5f);
  player.Pinch({300, 100}, 2);
  // The centre is 1920 - 1000 = 920 down the page. The pinch at y 100 lies in the band and is
  // ignored.
  EXPECT_THAT(page.zooms, ElementsAre(Zoom(1.5f, {300, 920})));

  // The first finger stays put while the second spreads from it, then both wander.
  InputSystem& input = Runtime::Current().Get<InputSystem>();
  for (const float wander : {0, 30}) {
    input.TouchDown({500, 1000});
    player.Frame();
    for (int frame = 1; frame <= 10; ++frame) {
      input.TouchMove({500, 1000 - wander * frame});
      player.Pinch({540, 1000}, 1.1f);
    }
    input.TouchUp({500, 1000 - wander * 10});
    player.Wait(1);
  }
  // One zoom from the first pinch and ten from each of the two rounds make 21.
  EXPECT_EQ(page.zooms.size(), 21u);
  EXPECT_EQ(page.scrolled, Vec2(0));
  EXPECT_THAT(page.taps, IsEmpty());
  // Once all fingers are up, a single touch must count as a tap again.
  player.Touch({500, 700});
  EXPECT_THAT(page.taps, ElementsAre(Vec2(500, 1220)));
}

}  // namespace
}  // namespace wyldra
