#include <thread>

#include "platform/device/Files.h"
#include "platform/graphics/Screen.h"
#include "platform/text/Localization.h"
#include "support/Journey.h"
#include "support/WebPageScene.h"

namespace wyldra {
namespace {

using namespace std::chrono_literals;

constexpr char kTallPage[] =
    R"html(<body style="margin: 0" onscroll="if (scrollY > 100) sendToGame('scrolled')">
  <a href="#second" style="display: block; height: 200px; background: #f00"></a>
  <div style="height: 3000px; background: #00f"></div>
  <script>onhashchange = () => sendToGame('at ' + (location.hash || 'start'))</script>)html";

class BrowserEngineTest : public test::Journey {
 protected:
  BrowserEngineTest() : Journey(test::RegisterWebPageScene) {}

  // The page runs in other processes, in real time.
  bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      player.Frame();
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }
  testing::AssertionResult StatusBecomes(std::string_view start) {
    return testing::AssertionResult(Eventually([&] { return screen.status->text.starts_with(start); }))
           << "the status is: " << screen.status->text;
  }

  SampleWebView& screen = player.Find<SampleWebView>();
};

TEST_F(BrowserEngineTest, PaintsAPageAndAnswersTapsHistoryAndDrags) {
  const std::filesystem::path file = DataDir() / "tall.html";
  ASSERT_TRUE(WriteFile(file, kTallPage));
  screen.OpenWebViewButton();
  ASSERT_TRUE(StatusBecomes("How to play"));
  player.Find<WebView>().LoadUrl("file://" + file.string());
  ASSERT_TRUE(StatusBecomes("ua=Mozilla"));
  EXPECT_TRUE(Eventually([] {
    const Picture shot = Screen::Capture(54, 96);
    return shot.At(27, 10) == Pixel{255, 0, 0, 255} && shot.At(27, 60) == Pixel{0, 0, 255, 255};
  }));

  player.Touch({540, 1700});
  ASSERT_TRUE(StatusBecomes("at #second"));
  screen.Back();
  ASSERT_TRUE(StatusBecomes("at start"));
  screen.Next();
  ASSERT_TRUE(StatusBecomes("at #second"));
  player.Swipe({540, 400}, {540, 1200}, 0.3f);
  EXPECT_TRUE(StatusBecomes("scrolled"));
}

TEST_F(BrowserEngineTest, TheShippedPageFollowsTheGamesLanguage) {
  for (const auto& [language, title] : {std::pair(2, "So wird gespielt"), std::pair(6, "게임 방법")}) {
    Localization::Select(language);
    screen.OpenWebViewButton();
    EXPECT_TRUE(StatusBecomes(title));
    screen.CloseWebViewButton();
  }
}

TEST_F(BrowserEngineTest, ErrorsStayInTheStatus) {
  screen.Url = Settings::Current().serverRoot + "/no such page";
  screen.OpenWebViewButton();
  ASSERT_TRUE(StatusBecomes("404"));
  player.Find<WebView>().LoadUrl("file:///no/such/page.html");
  EXPECT_TRUE(Eventually([&] { return screen.status->text != "404"; }));
  EXPECT_THAT(screen.status->text, testing::HasSubstr("/no/such/page.html"));
}

using NoDisplayTest = BrowserEngineTest;

TEST_F(NoDisplayTest, ThePageFailsAndTheGameGoesOn) {
  screen.OpenWebViewButton();
  player.Touch({540, 1000});
  screen.Back();
  EXPECT_EQ(screen.status->text, "Web pages need a display");
}

}  // namespace
}  // namespace wyldra
