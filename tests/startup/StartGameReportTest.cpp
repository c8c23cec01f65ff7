#include "core/player/GamePlayerPrefs.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

class StartGameReportTest : public Journey {
 protected:
  void ComeBackFromTheBackground() {
    player.Pause();
    player.Resume();
    player.WaitForScene("LoadingScene");
    ReachHub(player);
  }
  void RestartServerWith(std::function<void(server::Options&)> adjust) {
    player.options.adjustServer = std::move(adjust);
    player.Restart();
  }
  static GamePlayerPrefs& Prefs() { return GamePlayerPrefs::getInstant(); }
};

TEST_F(StartGameReportTest, StepsAndCatchesWaitUntilAReportIsAccepted) {
  SignInAsGuest(player);
  Prefs().SaveStep(25);
  Prefs().SavePetCaugth();

  player.Network().Answer("StartGame", R"({"code":"ERROR"})", 1);
  ComeBackFromTheBackground();
  player.Network().Fail("StartGame", 500, 1);
  ComeBackFromTheBackground();
  EXPECT_EQ(Prefs().GetStep(), 25);
  EXPECT_EQ(Prefs().GetPetCaught(), 1);

  ComeBackFromTheBackground();
  EXPECT_EQ(Prefs().GetStep(), 0);
  EXPECT_EQ(Prefs().GetPetCaught(), 0);
  EXPECT_EQ(player.AskServer("/UserInfor/UserInfor")["data"]["totalStep"], 25);

  // A catch counted while a report is on its way waits for the next one.
  Prefs().SavePetCaugth();
  player.Network().Hold("StartGame");
  const std::size_t reports = player.Network().Sent("StartGame").size();
  player.Pause();
  player.Resume();
  player.WaitUntil([&] { return player.Network().Sent("StartGame").size() > reports; }, 20, "the report");
  Prefs().SavePetCaugth();
  player.Network().Restore();
  ReachHub(player);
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
  EXPECT_THAT(player.Buttons(), testing::IsEmpty());
}

TEST_F(StartGameReportTest, TheUpdateNoticeShowsOnlyOnceAReportAsksForIt) {
  RestartServerWith([](server::Options& server) { server.minimumVersion = "9.0.0"; });
  player.Network().Hold("StartGame");
  SignInAsGuest(player);
  EXPECT_FALSE(player.Sees("New version"));
  player.Network().Restore();
  player.WaitForText("New version");
}

TEST_F(StartGameReportTest, EnoughExperienceRaisesTheLevelAFewSecondsIntoTheHub) {
  EditWorld("starter.json", [](nlohmann::json& starter) { starter["experience"] = 80; });
  SignInAsGuest(player);
  EXPECT_THAT(player.Network().Sent("UserLevelUp"), testing::IsEmpty());
  player.TapWhenReady("CloseUserLvUpPopup");
  EXPECT_EQ(Prefs().GetUserInfo()->level, 2);
}

}  // namespace
}  // namespace wyldra::test
