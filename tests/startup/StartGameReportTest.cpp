/*
 * Follows the StartGame report, which the game sends on its way to the hub, and the level-ups
 * asked for from there. The phone's own counts of steps and catches, the server's record and the
 * notices on the screen are compared after refused, held, lost or delayed replies. Pausing and
 * resuming brings the game back through the loading scene, which is how a test gets a further
 * report without signing in again.
 */
#include "collection/UserLevelUpPopup.h"
#include "core/Texts.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "platform/ui/Text.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

class StartGameReportTest : public Journey {
 protected:
  void ComeBackFromTheBackground() {
    player.Pause();
    player.Resume();
    // The loading scene is awaited first, because the hub that is being left could otherwise pass
    // for the new one.
    player.WaitForScene("LoadingScene");
    ReachHub(player);
  }
  void RestartServerWith(std::function<void(server::Options&)> adjust) {
    // The change is applied as the server starts, so it takes a restart to have effect.
    player.options.adjustServer = std::move(adjust);
    player.Restart();
  }
  static GamePlayerPrefs& Prefs() { return GamePlayerPrefs::getInstant(); }
};

TEST_F(StartGameReportTest, StepsAndCatchesWaitUntilAReportIsAccepted) {
  SignInAsGuest(player);
  Prefs().SaveStep(25);
  Prefs().SavePetCaugth();

  // The last argument limits the script to one reply. This report is refused in the body, the next
  // by its HTTP status, and neither may clear the counts.
  player.Network().Answer("StartGame", R"({"code":"ERROR"})", 1);
  ComeBackFromTheBackground();
  player.Network().Fail("StartGame", 500, 1);
  ComeBackFromTheBackground();
  EXPECT_EQ(Prefs().GetStep(), 25);
  EXPECT_EQ(Prefs().GetPetCaught(), 1);

  ComeBackFromTheBackground();
  EXPECT_EQ(Prefs().GetStep(), 0);
  EXPECT_EQ(Prefs().GetPetCaught(), 0);
  // The same 25 steps were kept through two failed reports and must be counted once.
  EXPECT_EQ(player.AskServer("/UserInfor/UserInfor")["data"]["totalStep"], 25);

  // A catch counted while a report is on its way waits for the next one.
  Prefs().SavePetCaugth();
  player.Network().Hold("StartGame");
  // Earlier reports stay in the record, so the new one is recognized by the count going up.
  const std::size_t reports = player.Network().Sent("StartGame").size();
  player.Pause();
  player.Resume();
  player.WaitUntil([&] { return player.Network().Sent("StartGame").size() > reports; }, 20, "the report");
  Prefs().SavePetCaugth();
  player.Network().Restore();
  ReachHub(player);
  // Two catches were made since the last accepted report. The report carried the first, so only
  // that one is taken off, and the server's total is 1 + 1 = 2.
  EXPECT_EQ(Prefs().GetPetCaught(), 1);
  EXPECT_EQ(player.AskServer("/UserInfor/UserInfor")["data"]["totalPetCaught"], 2);
}

TEST_F(StartGameReportTest, MaintenanceBlocksTheHubAndSaysUntilWhen) {
  RestartServerWith([](server::Options& server) {
    server.maintenance = true;
    server.maintenanceEnd = "2026-03-01T18:30:00Z";
  });
  player.TapWhenReady("PlayNowButton");
  player.WaitForText("2026/03/01   18:30");
  player.Wait(1);
  // Not a single button is left, so there is no way past the notice.
  EXPECT_THAT(player.Buttons(), testing::IsEmpty());
}

TEST_F(StartGameReportTest, TheUpdateNoticeShowsOnlyOnceAReportAsksForIt) {
  RestartServerWith([](server::Options& server) { server.minimumVersion = "9.0.0"; });
  // Holding the report proves that the notice comes from its reply and not from anything known
  // earlier.
  player.Network().Hold("StartGame");
  SignInAsGuest(player);
  EXPECT_FALSE(player.Sees("New version"));
  player.Network().Restore();
  player.WaitForText("New version");
}

// A reply that the server could not have sent must not lock the player out of the hub.
TEST_F(StartGameReportTest, OnlyAReplyInTheServersFormOpensANoticeWithNoWayOut) {
  // The refused cases are, in turn, a number for a flag, a text for a flag with a list for the
  // time, a missing time, an error code, and a code that is a number. Only the last case has the
  // right form throughout.
  const struct {
    const char* reply;
    bool opensANotice;
  } kCases[] = {
      {R"({"code":"OK","data":{"isMushUpdate":true,"isMaintaining":0,"maintainTime":""}})", false},
      {R"({"code":"OK","data":{"isMushUpdate":"Unicorn","isMaintaining":true,"maintainTime":[]}})", false},
      {R"({"code":"OK","data":{"isMushUpdate":true,"isMaintaining":true}})", false},
      {R"({"code":"ERROR","data":{"isMushUpdate":true,"isMaintaining":false,"maintainTime":""}})", false},
      {R"({"code":-1,"data":{"isMushUpdate":false,"isMaintaining":true,"maintainTime":""}})", false},
      {R"({"code":"OK","data":{"isMushUpdate":true,"isMaintaining":false,"maintainTime":""}})", true},
  };
  SignInAsGuest(player);
  for (const auto& [reply, opensANotice] : kCases) {
    SCOPED_TRACE(reply);
    player.Network().Answer("StartGame", reply, 1);
    ComeBackFromTheBackground();
    player.Wait(1);
    EXPECT_EQ(player.Sees("New version") || player.Sees("Maintenance"), opensANotice);
    // A refusal, or a reply that cannot be read, is told in a message that closes.
    if (player.CanTap("ClosePopUp")) {
      EXPECT_TRUE(player.Sees(kServerError));
      player.Tap("ClosePopUp");
      player.Wait(0.5f);
    }
    // The hub must be usable exactly when no notice is up.
    EXPECT_EQ(player.CanTap("GotoPetCaptureScene"), !opensANotice);
  }
}

TEST_F(StartGameReportTest, EnoughExperienceRaisesTheLevelAFewSecondsIntoTheHub) {
  // 80 points are enough for level 2, so a new guest is due a level right after arriving.
  EditWorld("starter.json", [](nlohmann::json& starter) { starter["experience"] = 80; });
  SignInAsGuest(player);
  // Nothing has been asked for yet on arrival. The request follows while the hub is open.
  EXPECT_THAT(player.Network().Sent("UserLevelUp"), testing::IsEmpty());
  player.TapWhenReady("CloseUserLvUpPopup");
  EXPECT_EQ(Prefs().GetUserInfo()->level, 2);
}

TEST_F(StartGameReportTest, ALevelWhoseReplyIsLostOrUnreadableIsToldAndTheHubShowsTheServersRecord) {
  EditWorld("starter.json", [](nlohmann::json& starter) { starter["experience"] = 80; });
  ScriptedNetwork& network = player.Network();
  const auto unreadable = [&](const HttpRequest& request) {
    // The request is really passed on, so the server pays the level, and only then is the reply
    // cut short.
    HttpResponse reply = network.Fetch(request);
    reply.text = R"({"code": "OK", "da)";
    return std::optional(reply);
  };
  for (const bool lost : {true, false}) {
    SCOPED_TRACE(lost ? "lost" : "unreadable");
    lost ? network.Lose("UserLevelUp", 1) : network.Script("UserLevelUp", unreadable, 1);
    SignInAsGuest(player);
    player.WaitForText(lost ? kNetworkError : kServerError);
    player.TapWhenReady("ClosePopUp");
    player.Wait(1);
    EXPECT_EQ(player.AskServer("/UserInfor/UserInfor")["data"]["level"], 2);
    // The game never learned of the level from the reply, so it must have read the server's record
    // again.
    EXPECT_EQ(UserInforRepository::Instance->userInfor->level, 2);
    ExpectWallet(1150, 50);

    // A new player for the second round.
    ChangePhone();
  }
}

TEST_F(StartGameReportTest, ALevelPaidWhileTheLanguageChangesShowsInTheNextHub) {
  EditWorld("starter.json", [](nlohmann::json& starter) { starter["experience"] = 80; });
  // The reply comes while the loading scene is up, or once the next hub has started.
  for (const bool beforeTheHub : {true, false}) {
    SCOPED_TRACE(beforeTheHub ? "reply before the next hub" : "reply in the next hub");
    // The record keeps the first round's requests, so each round counts from its own start.
    const std::size_t asked = player.Network().Sent("UserLevelUp").size();
    // The reply is held back but the request is not, which lets the server pay while the game goes
    // on.
    player.Network().Delay("UserLevelUp");
    SignInAsGuest(player);
    player.Tap("OpenSettingsCanvas");
    player.WaitUntil([&] { return player.Network().Sent("UserLevelUp").size() > asked; });
    // The server has paid the level by now, and its reply is on the way.
    player.TapWhenReady("dropdown");
    player.TapWhenReady("German (Deutsch)");
    player.WaitForScene("LoadingScene");
    // In the first round the reply is let go here, and in the second only after the hub is up.
    if (beforeTheHub) player.Network().Restore();
    WaitForHub(player);
    player.Network().Restore();

    const nlohmann::json record = player.AskServer("/UserInfor/UserInfor")["data"];
    EXPECT_EQ(record["level"], 2);
    player.WaitUntil([&] { return player.CanTap("CloseUserLvUpPopup"); });
    EXPECT_EQ(player.Find<UserLevelUpPopup>().userLevel->text, "2");
    EXPECT_THAT(player.Network().Sent("UserLevelUp"), testing::SizeIs(asked + 1));
    player.TapWhenReady("CloseUserLvUpPopup");
    // This is long enough for the hub to ask again if it still thought the level was due. The
    // count of requests must stay at one more than before.
    player.Wait(6);
    EXPECT_EQ(UserInforRepository::Instance->userInfor->level, 2);
    EXPECT_THAT(player.Network().Sent("UserLevelUp"), testing::SizeIs(asked + 1));
    // Collected, it is not shown again.
    ComeBackFromTheBackground();
    player.Wait(1);
    EXPECT_FALSE(player.CanTap("CloseUserLvUpPopup"));

    // A new player for the second round.
    ChangePhone();
    player.Network().Restore();
  }
}

TEST_F(StartGameReportTest, ALevelPaidWhileThePlayerIsBusyShowsOnceAtItsPlayersNextStartOnly) {
  EditWorld("starter.json", [](nlohmann::json& starter) { starter["experience"] = 80; });
  SignInAsGuest(player);
  const std::size_t asked = player.Network().Sent("UserLevelUp").size();
  // Open settings keep the player busy, so the paid level has to wait.
  player.Tap("OpenSettingsCanvas");
  player.WaitUntil([&] { return player.Network().Sent("UserLevelUp").size() > asked; });
  player.Wait(1);
  EXPECT_FALSE(player.CanTap("CloseUserLvUpPopup")) << "the settings are open";

  // The game is killed before the player has seen the level, and another player's start shows nothing of it.
  const PhoneHolder first = HandPhoneToNewGuest(player);
  player.Wait(2);
  // The unseen level belongs to the first player and must not show up for this one.
  EXPECT_FALSE(player.CanTap("CloseUserLvUpPopup"));

  HandPhoneBack(player, first);
  player.WaitUntil([&] { return player.CanTap("CloseUserLvUpPopup"); }, 3, "the level at the next start");
  EXPECT_EQ(player.Find<UserLevelUpPopup>().userLevel->text, "2");
  player.TapWhenReady("CloseUserLvUpPopup");
  player.Wait(6);
  player.Restart();
  ReachHub(player);
  player.Wait(1);
  EXPECT_FALSE(player.CanTap("CloseUserLvUpPopup"));
  // Showing the level after the restart took no second request, and the other player added none.
  EXPECT_THAT(player.Network().Sent("UserLevelUp"), testing::SizeIs(asked + 1));
}

}  // namespace
}  // namespace wyldra::test
