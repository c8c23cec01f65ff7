#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "support/Journey.h"
#include "support/WebPageScene.h"

namespace wyldra {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = WebEvent::Kind;

struct Transcript {
  std::vector<std::string> calls;
  std::vector<WebEvent> due;
  std::vector<Vec2> taps;
  Vec2 size{0}, scrolled{0};
  int openPages = 0;
};

class ScriptedPage : public WebPage {
 public:
  explicit ScriptedPage(Transcript& transcript) : transcript(transcript) { ++transcript.openPages; }
  ~ScriptedPage() override { --transcript.openPages; }

  void Resize(int width, int height) override { transcript.size = {width, height}; }
  void SetTextZoom(int) override {}
  void Load(const std::string& url) override { transcript.calls.push_back(url); }
  void RunScript(const std::string& script) override { transcript.calls.push_back(script); }
  void GoBack() override { transcript.calls.push_back("back"); }
  void GoForward() override { transcript.calls.push_back("forward"); }
  void Tap(Vec2 point) override { transcript.taps.push_back(point); }
  void ScrollBy(Vec2 distance) override { transcript.scrolled += distance; }
  std::vector<WebEvent> Poll() override { return std::exchange(transcript.due, {}); }
  bool NeedsPainting() const override { return false; }
  void Paint(Picture&) override {}

 private:
  Transcript& transcript;
};

struct ScriptedEngine : WebEngine {
  std::unique_ptr<WebPage> Open(const std::string&) override {
    return std::make_unique<ScriptedPage>(transcript);
  }

  Transcript transcript;
};

class SampleWebViewTest : public test::Journey {
 protected:
  SampleWebViewTest() : Journey(test::RegisterWebPageScene) {}

  void Open(std::string url) {
    screen.Url = std::move(url);
    screen.OpenWebViewButton();
    player.Frame();
  }

  Transcript& page = Runtime::Current().Provide<WebEngine, ScriptedEngine>().transcript;
  SampleWebView& screen = player.Find<SampleWebView>();
};

TEST_F(SampleWebViewTest, OpensAnAddressAboveTheBandAndTheSameButtonClosesIt) {
  Open("https://example.org/a b c?d=%41");
  screen.Back();
  screen.Next();
  EXPECT_THAT(page.calls, ElementsAre("https://example.org/a%20b%20c?d=%41", "back", "forward"));
  EXPECT_EQ(page.size, Vec2(1080, 1770));
  EXPECT_EQ(page.openPages, 1);

  screen.OpenWebViewButton();
  player.Frame();
  screen.CloseWebViewButton();
  screen.Back();
  EXPECT_EQ(page.openPages, 0);
}

TEST_F(SampleWebViewTest, CopiesAShippedPageWithItsPictureAndScript) {
  Open("web/how-to-play.html");
  for (const char* file : {"web/how-to-play.jpg", "web/how-to-play.js", "web/how-to-play.html"})
    EXPECT_TRUE(ReadFile(DataDir() / file) == ReadFile(Device::AssetPath(file)).value()) << file;
  EXPECT_THAT(page.calls, ElementsAre("file://" + (DataDir() / "web/how-to-play.html").string()));
}

TEST_F(SampleWebViewTest, LoadsFromADataFolderWithAnAwkwardName) {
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
  EXPECT_THAT(page.taps, ElementsAre(Vec2(200, 120)));
  EXPECT_GT(page.scrolled.y, 400);
  EXPECT_NEAR(page.scrolled.x, 0, 0.01);
}

}  // namespace
}  // namespace wyldra
