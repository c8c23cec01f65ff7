#include "core/player/GamePlayerPrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Files.h"
#include "platform/ui/InputField.h"
#include "startup/settings/SoundManager.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class AccountJourney : public Journey {
 protected:
  nlohmann::json Record() { return player.AskServer("/UserInfor/UserInfor")["data"]; }

  void Register(const std::string& name, const std::string& password, const std::string& code) {
    if (!player.CanTap("userName")) player.TapWhenReady("RegisterButton");
    player.Wait(0.5f);
    player.Fill("userName", name);
    player.Fill("password", password);
    player.Fill("refCode", code);
    EXPECT_FALSE(player.Sees(password));
    player.Tap("GetRegisterOnTheAppBTN");
  }

  /// Starts over as another phone, on the same server.
  void ChangePhone() {
    player.Restart();
    for (const char* file : {"preferences.json", "device-id"}) ASSERT_TRUE(std::filesystem::remove(DataDir() / file));
    player.Restart();
  }

  void EditProfile(const char* button, int index, const std::string& text, const char* confirmation) {
    player.TapWhenReady(button, index);
    player.Type(text);
    player.WaitForText(confirmation);
    player.TapWhenReady("ClosePopUp");
    player.Wait(0.5f);
  }
};

TEST_F(AccountJourney, AGuestAcceptsTheTermsReachesTheHubAndStaysSignedIn) {
  player.TapWhenReady("toggleAccept");
  player.Tap("PlayNowButton");
  EXPECT_TRUE(player.Sees("Please accept the terms first"));
  player.Wait(1.6f);
  EXPECT_FALSE(player.Sees("Please accept the terms first"));
  EXPECT_THAT(player.Network().Sent(), IsEmpty());

  player.Tap("toggleAccept");
  SignInAsGuest(player);
  const std::string name = Record()["userName"];
  EXPECT_TRUE(player.Sees(name));
  EXPECT_TRUE(player.Sees("1,000"));

  player.Restart();
  player.Frame();
  EXPECT_EQ(player.Scene(), "LoadingScene");
  ReachHub(player);
  EXPECT_TRUE(player.Sees(name));
}

TEST_F(AccountJourney, AFailedGuestLoginLeavesThePlayerAbleToTryAgain) {
  struct Case {
    int status;
    const char* body;
    bool isTold;
  };
  const Case cases[] = {{0, nullptr, true},
                        {500, nullptr, true},
                        {200, R"({"code":"ERROR"})", true},
                        {200, "<html>", false},
                        {200, "", false},
                        {200, R"({"code":"OK","data":{"res)", false},
                        {200, R"({"code":7,"data":{"result":[1]}})", false}};
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.body ? failure.body : std::to_string(failure.status));
    if (failure.body) {
      player.Network().Answer("CreatedUserGuest", failure.body, 1);
    } else {
      player.Network().Fail("CreatedUserGuest", failure.status, 1);
    }
    player.TapWhenReady("PlayNowButton");
    player.Wait(0.5f);
    EXPECT_EQ(player.Sees("Network error"), failure.isTold);
    EXPECT_EQ(GamePlayerPrefs::getInstant().GetAccessToken(), "");
    if (failure.isTold) player.TapWhenReady("ClosePopUp");
  }
  SignInAsGuest(player);
}

TEST_F(AccountJourney, RegisteringWithAFriendsCodePaysABonusThatShowsOnce) {
  SignInAsGuest(player);
  const std::string friendsCode = Record()["refCode"];
  ChangePhone();

  Register("Mira", "tiny", friendsCode);
  player.TapWhenReady("ClosePopUp");
  player.Wait(0.5f);
  EXPECT_EQ(player.Scene(), "SignInScene");

  Register("Mira", "a long secret", friendsCode);
  ReachHub(player);
  EXPECT_TRUE(player.Sees("CONGRATULATIONS!"));
  EXPECT_TRUE(player.Sees("+500"));
  EXPECT_EQ(Record()["userName"], "Mira");
  EXPECT_THAT(ReadFile(DataDir() / "preferences.json").value(), Not(HasSubstr("a long secret")));

  player.TapWhenReady("ClosePopUpBonus");
  player.Pause();
  player.Resume();
  player.WaitForScene("LoadingScene");
  ReachHub(player);
  EXPECT_FALSE(player.Sees("CONGRATULATIONS!"));
}

TEST_F(AccountJourney, RegisteringWithoutACodeLeadsToTheHubWithoutABonus) {
  Register("Mira", "a long secret", "");
  ReachHub(player);
  EXPECT_TRUE(player.Sees("Mira"));
  EXPECT_FALSE(player.Sees("CONGRATULATIONS!"));
}

TEST_F(AccountJourney, ProfileEditsReachTheServerAsTyped) {
  SignInAsGuest(player);
  player.Tap("OpenUserProfilePopUp");
  EditProfile("ChangeName", 0, "Ann & Bo=미라 100%", "Name has been changed successfully!!");
  EditProfile("ChangeEmail", 0, "ann+bo@example.org", "Email has been changed successfully!!");
  EditProfile("ChangeAge", 0, "31", "Age has been changed successfully!!");
  EditProfile("ChangeGender", 0, "Female", "Gender has been changed successfully!!");
  EditProfile("ChangeName", 1, "Annbo", "Name has been changed successfully!!");

  const nlohmann::json record = Record();
  EXPECT_EQ(record["fullName"], "Ann & Bo=미라 100%");
  EXPECT_EQ(record["email"], "ann+bo@example.org");
  EXPECT_EQ(record["age"], 31);
  EXPECT_EQ(record["genderType"], "Female");
  EXPECT_EQ(record["userName"], "Annbo");

  player.TapWhenReady("ChangeAge");
  player.Type("old");
  player.Wait(0.5f);
  EXPECT_THAT(player.Network().Sent("UpdateProfile"), SizeIs(4));
}

TEST_F(AccountJourney, TheLanguageAndTheVolumesOutliveARestart) {
  SignInAsGuest(player);
  EXPECT_EQ(player.Find<SoundManager>().MusicSource->volume, 0.5f);
  player.Tap("OpenSettingsCanvas");
  player.Wait(1);
  for (const char* slider : {"MusicSlider", "mainMusicVolumeSlider"}) {
    const Vec2 middle = player.Where(slider).at(0).point;
    player.Swipe(middle, middle - Vec2(210, 0), 0.2f);
  }
  player.Tap("dropdown");
  player.TapWhenReady("Korean (hangug-eo)");
  player.WaitForScene("LoadingScene");
  ReachHub(player);
  EXPECT_TRUE(player.Sees("설정"));

  player.Restart();
  ReachHub(player);
  EXPECT_TRUE(player.Sees("설정"));
  EXPECT_NEAR(player.Find<SoundManager>().MusicSource->volume, 0.25f, 0.02f);
  EXPECT_EQ(player.Find<SoundManager>().SFXSource.at(0)->volume, 0.5f);
  EXPECT_NEAR(AudioListener::Volume(), 0.25f, 0.02f);
}

TEST_F(AccountJourney, BattlesWantThreePetsAndTheRaceTrackHasAWayBack) {
  SignInAsGuest(player);
  player.Tap("GoToBattleScene");
  player.WaitForText("You need to catch at least 3 pets to join the battle");
  player.TapWhenReady("ClosePopUp");

  player.TapWhenReady("OpenSettingsCanvas");
  player.TapWhenReady("GotoPetRacingScnene");
  player.WaitForScene("RacingScene");
  player.TapWhenReady("GoToLoadingScene");
  ReachHub(player);
}

}  // namespace
}  // namespace wyldra::test
