/*
 * Tests the test player itself: the text commands of the driver, restarting, and the control over
 * the network and the bundled server. Commands go through RunCommand and come back as JSON, while
 * the later tests call the player directly. The fixture scenes display what reached them, so most
 * effects are read from their texts.
 */
#include "core/requests/RepositoryBase.h"
#include "drive/Commands.h"
#include "platform/graphics/Picture.h"
#include "platform/net/Http.h"
#include "platform/text/DateTime.h"
#include "support/FixtureScenes.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class TestPlayerTest : public Journey {
 protected:
  TestPlayerTest() : Journey(RegisterFixtureScenes) { player.Frame(); }

  json Command(const std::string& line) { return json::parse(RunCommand(player, line)); }
};

TEST_F(TestPlayerTest, TheDriversCommandsReachTheScene) {
  // The space in the name makes the quotes around it in the command necessary.
  const std::string shot = DataDir() / "a shot.png";
  // The button is pressed in three ways, by its text, by its name with an index and by its
  // position, which makes the 3 presses expected below.
  for (const std::string& line : std::vector<std::string>{
           "tap Press", "tap PressButton 0", "touch 540 160", "tap Name", R"(type "Sir \"Fox\"")", "walk 2",
           "turn 5 0", "offline on", "tracking ExcessiveMotion", "pause", "resume",
           "swipe 500 900 480 1200 0.2", "shot \"" + shot + '"'}) {
    EXPECT_EQ(Command(line), json({{"ok", true}})) << line;
  }
  const json screen = Command("look");
  EXPECT_EQ(screen["scene"], "Bench");
  // The swipe is the end minus the start: 480 - 500 and 1200 - 900 give "-20 300".
  for (const char* text : {"presses: 3", "name: Sir \"Fox\"", "steps: 2", "yaw: 5", "network: off",
                           "tracking: 5", "pauses: 1", "swipe: -20 300"}) {
    EXPECT_THAT(screen["texts"].get<std::vector<std::string>>(), Contains(text));
  }
  EXPECT_EQ(screen["buttons"][0], json({{"name", "PressButton"}, {"text", "Press"}}));
  EXPECT_EQ(Command("where PressButton")["objects"][0],
            json({{"name", "PressButton"}, {"x", 540}, {"y", 160}}));
  EXPECT_EQ(Picture::Load(shot).value().At(100, 880), Pixel::From(Color()));

  // Each stats starts a new count, so this one discards the frames run so far. Waiting 0.5 seconds
  // then takes 30 frames, and skipping 14,400 seconds moves the clock without running any.
  Command("stats");
  const DateTime before = Clock::UtcNow();
  Command("wait 0.5");
  Command("skip 14400");
  EXPECT_EQ(Command("stats")["frames"], 30);
  EXPECT_NEAR(SecondsBetween(before, Clock::UtcNow()), 14400.5, 0.001);
}

TEST_F(TestPlayerTest, ABadCommandIsRefusedWithAReason) {
  // "nan" is refused although common number parsers accept it, and "type" needs a field that has
  // the focus first.
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown command"},
      {"tap", "usage: tap WHAT [N]"},
      {"look here", "usage"},
      {"tap Nothing", "not found"},
      {"tap \"Press", "not closed"},
      {"wait soon", "number"},
      {"wait -1", "number"},
      {"touch nan 0", "number"},
      {"type x", "focus"},
      {"offline maybe", "on or off"},
      {"tracking fog", "initializing"},
      {"shot /dev/null/x.png", "cannot write"},
  };
  for (const auto& [line, reason] : cases) {
    const json answer = Command(line);
    EXPECT_EQ(answer["ok"], false) << line;
    // A missing error gives an empty text here, so the check fails with the command's name instead
    // of throwing.
    EXPECT_THAT(answer.value("error", ""), HasSubstr(reason)) << line;
  }
}

TEST_F(TestPlayerTest, ARestartKeepsTheDataAndTheCountOfFaults) {
  struct Broken : Component {
    // The Ref is empty, so using it in Start counts as a fault.
    void Start() override { Ref<GameObject>()->SetActive(true); }
  };
  GameObject::Create("Broken").Add<Broken>();
  // Announces the one fault, so that the test can pass with it; the count must still hold after
  // the restart.
  expectedFaults = 1;
  player.Tap("Press");
  player.Tap("Leave");
  EXPECT_EQ(player.Scene(), "Empty");
  // The scene reached by Leave has no such text, so the wait runs out and throws.
  EXPECT_THROW(player.WaitForText("presses", 1), PlayerError);
  player.Restart();
  // The press made before the restart is read back from the data folder.
  player.WaitForText("presses: 1");
}

// The first request gets the scripted 503, once. The second reaches the server, which answers 404
// for an unknown path. The third is held, so five seconds bring no answer until Restore lets it
// through. Sent counts all three, including the one that did not reach the server.
TEST_F(TestPlayerTest, RequestsCanBeFailedHeldAndLetThroughToTheBundledServer) {
  struct Asker : Component {
    Routine Ask() {
      // The request is a local of the coroutine, so it stays alive while the routine waits for the
      // answer.
      const HttpRequest request("GET", Settings::Current().serverRoot + "/api/Nowhere");
      const HttpResponse response = co_await Http::Send(request);
      statuses.push_back(response.status);
    }
    std::vector<int> statuses;
  };
  auto& asker = GameObject::Create("Asker").Add<Asker>();
  const auto ask = [&] {
    asker.StartRoutine(asker.Ask());
    player.Frame();
  };
  player.Network().Fail("/Nowhere", 503, 1);
  ask();
  ask();
  player.Network().Hold("/Nowhere");
  ask();
  player.Wait(5);
  EXPECT_THAT(asker.statuses, ElementsAre(503, 404));
  player.Network().Restore();
  player.Frame();
  EXPECT_THAT(asker.statuses, ElementsAre(503, 404, 404));
  EXPECT_EQ(player.Network().Sent("/Nowhere").size(), 3);
}

TEST_F(TestPlayerTest, TheServerIsAskedAsThePlayerAndServesTheEditedWorld) {
  struct Repository : RepositoryBase {
    Routine SignIn() { co_await Send(Verb::Get, Query("/UserInfor/UserInfor")); }
  };
  // The edit comes before the first request, so the player's account begins with the changed gold.
  EditWorld("starter.json", [](json& starter) { starter["gold"] = 4321; });
  auto& repository = GameObject::Create("Repository").Add<Repository>();
  repository.StartRoutine(repository.SignIn());
  player.Wait(1);
  // AskServer asks as the player that the repository signed in, and so reads that player's record.
  EXPECT_EQ(player.AskServer("/UserInfor/UserInfor")["data"]["gold"], 4321);
}

}  // namespace
}  // namespace wyldra::test
