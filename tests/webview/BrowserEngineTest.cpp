/*
 * Runs real web pages inside the game's web view and checks them from the outside, by screen
 * colours and by the status text that the pages set through sendToGame. OpenPage writes a page to
 * the data folder and loads it over the shipped one; the tests then touch, swipe or pinch and wait
 * for the effect. The screen is 1080 pixels wide and the page 360, so at normal size one page
 * pixel covers 3 screen pixels.
 */
#include <thread>

#include "platform/device/Files.h"
#include "platform/graphics/Screen.h"
#include "platform/text/Localization.h"
#include "support/Journey.h"
#include "support/WebPageScene.h"

namespace wyldra {
namespace {

using namespace std::chrono_literals;

// No element is called "second", so tapping the link changes only the address. The page stays at
// the top, and "scrolled" can come only from the later drag.
constexpr char kTallPage[] =
    R"html(<body style="margin: 0" onscroll="if (scrollY > 100) sendToGame('scrolled')">
  <a href="#second" style="display: block; height: 200px; background: #f00"></a>
  <div style="height: 3000px; background: #00f"></div>
  <script>onhashchange = () => sendToGame('at ' + (location.hash || 'start'))</script>)html";

// A red square in the top left corner and a green one around the point (180, 180), on blue.
constexpr char kSquaresPage[] =
    R"html(<body style="margin: 0; height: 3000px; background: #00f">
  <div style="position: absolute; width: 60px; height: 60px; background: #f00"></div>
  <div style="position: absolute; left: 150px; top: 150px; width: 60px; height: 60px; background: #0f0"></div>
  <script>onscroll = () => sendToGame(`at ${scrollX} ${scrollY} of ${document.body.offsetWidth}`)</script>)html";

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class BrowserEngineTest : public test::Journey {
 protected:
  BrowserEngineTest() : Journey(test::RegisterWebPageScene) {}

  // The page runs in other processes, in real time.
  bool Eventually(const std::function<bool()>& condition) {
    // Real time, not game time: frames run as fast as the machine allows and would use up a
    // game-time limit before the page could answer.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      player.Frame();
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }
  // Of a picture of the screen in which a pixel is 20 of the screen's, from the top left.
  bool Shows(std::initializer_list<std::tuple<int, int, Pixel>> pixels) {
    return Eventually([&] {
      const Picture shot = Screen::Capture(54, 96);
      // Colours must match exactly, so the points are chosen well inside the areas and away from
      // their blended edges.
      return std::ranges::all_of(pixels, [&](const auto& seen) {
        const auto& [x, y, pixel] = seen;
        return shot.At(x, y) == pixel;
      });
    });
  }
  testing::AssertionResult StatusBecomes(std::string_view start) {
    // The text is read after the wait has ended, so a failure shows the last status.
    return testing::AssertionResult(Eventually([&] { return screen.status->text.starts_with(start); }))
           << "the status is: " << screen.status->text;
  }

  // Opens the view on the shipped page, then goes to this one.
  testing::AssertionResult OpenPage(const std::string& name, std::string_view source) {
    const std::filesystem::path file = DataDir() / name;
    if (!WriteFile(file, source)) return testing::AssertionFailure() << "cannot write " << file;
    screen.OpenWebViewButton();
    // The shipped page must be up first, since the next line needs a WebView that exists.
    if (auto shown = StatusBecomes("How to play"); !shown) return shown;
    player.Find<WebView>().LoadUrl("file://" + file.string());
    return StatusBecomes("ua=Mozilla");
  }

  // Set after the base class has built the game, whose only scene holds this object.
  SampleWebView& screen = player.Find<SampleWebView>();
};

TEST_F(BrowserEngineTest, PaintsAPageAndAnswersTapsHistoryAndDrags) {
  ASSERT_TRUE(OpenPage("tall.html", kTallPage));
  EXPECT_TRUE(Shows({{27, 10, kRed}, {27, 60, kBlue}}));

  // That is 220 pixels from the top, or about 73 page pixels, inside the link's 200.
  player.Touch({540, 1700});
  ASSERT_TRUE(StatusBecomes("at #second"));
  screen.Back();
  ASSERT_TRUE(StatusBecomes("at start"));
  screen.Next();
  ASSERT_TRUE(StatusBecomes("at #second"));
  player.Swipe({540, 400}, {540, 1200}, 0.3f);
  EXPECT_TRUE(StatusBecomes("scrolled"));
}

TEST_F(BrowserEngineTest, APinchMagnifiesThePageAboutItsCentreWithinLimitsAndThenItPansSideways) {
  ASSERT_TRUE(OpenPage("squares.html", kSquaresPage));
  // The green square's middle is at (27, 27), and its right edge at 31.5.
  ASSERT_TRUE(Shows({{4, 4, kRed}, {27, 27, kGreen}, {34, 27, kBlue}}));

  // Twice the size: the page's point (180, 180) stays under the fingers, and the page keeps its width.
  player.Pinch({540, 1380}, 2);
  // At twice the size the point 180 stays put when 180 - 180 / 2 = 90 page pixels are scrolled
  // away on each axis.
  EXPECT_TRUE(StatusBecomes("at 90 90 of 360"));
  EXPECT_TRUE(Shows({{4, 4, kBlue}, {27, 27, kGreen}, {34, 27, kGreen}}));
  player.Pinch({540, 1380}, 10);
  // The green edge lies 4.5 columns from the centre at normal size and now between columns 39 and
  // 42, so the page is about 3 times its size and not 2 * 10 = 20.
  EXPECT_TRUE(Shows({{27, 27, kGreen}, {39, 27, kGreen}, {42, 27, kBlue}}));
  player.Pinch({540, 1380}, 0.01f);
  // Shrinking stops at the normal size, with the first picture back in place.
  EXPECT_TRUE(Shows({{4, 4, kRed}, {27, 27, kGreen}, {34, 27, kBlue}}));

  player.Pinch({540, 1380}, 2);
  ASSERT_TRUE(StatusBecomes("at 90 90"));
  player.Swipe({900, 1000}, {300, 1000}, 0.3f);
  // Skips "at " and reads the first number, the sideways scroll. The swipe of 600 screen pixels is
  // 100 page pixels at twice the size, so about 90 + 100 = 190 is expected.
  EXPECT_TRUE(Eventually([&] { return std::stoi(screen.status->text.substr(3)) > 150; }))
      << screen.status->text;
}

TEST_F(BrowserEngineTest, TheShippedPageFollowsTheGamesLanguage) {
  for (const auto& [language, title] : {std::pair(2, "So wird gespielt"), std::pair(6, "게임 방법")}) {
    Localization::Select(language);
    screen.OpenWebViewButton();
    EXPECT_TRUE(StatusBecomes(title));
    // Closed again so that the next language starts from a fresh opening.
    screen.CloseWebViewButton();
  }
}

TEST_F(BrowserEngineTest, ErrorsStayInTheStatus) {
  screen.Url = Settings::Current().serverRoot + "/no such page";
  screen.OpenWebViewButton();
  ASSERT_TRUE(StatusBecomes("404"));
  player.Find<WebView>().LoadUrl("file:///no/such/page.html");
  // The old "404" would satisfy no check on the new address, so this waits until the second error
  // has replaced it.
  EXPECT_TRUE(Eventually([&] { return screen.status->text != "404"; }));
  EXPECT_THAT(screen.status->text, testing::HasSubstr("/no/such/page.html"));
}

using NoDisplayTest = BrowserEngineTest;

// Shares the fixture under a suite name of its own, so that it can be run apart from the others:
// it passes only where there is no display. Touching and going back must do no harm after the view
// has failed.
TEST_F(NoDisplayTest, ThePageFailsAndTheGameGoesOn) {
  screen.OpenWebViewButton();
  player.Touch({540, 1000});
  screen.Back();
  EXPECT_EQ(screen.status->text, "Web pages need a display");
}

}  // namespace
}  // namespace wyldra
