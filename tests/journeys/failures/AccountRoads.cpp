// The sign-in screen, registration with its referral claim, and the profile.
#include <filesystem>

#include "core/Texts.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "platform/ui/InputField.h"
#include "support/FailureRoads.h"
#include "support/HubSteps.h"

namespace wyldra::test {
namespace {

/// Starts over as another phone, on the same server.
void ChangePhone(Sandbox& sandbox) {
  sandbox.player.Restart();
  for (const char* file : {"preferences.json", "device-id"}) std::filesystem::remove(sandbox.DataDir() / file);
  sandbox.player.Restart();
}

void FillRegistration(TestPlayer& player, const std::string& code) {
  player.TapWhenReady("RegisterButton");
  player.Wait(0.5f);
  player.Fill("userName", "Noor");
  player.Fill("password", "a long secret");
  player.Fill("refCode", code);
}

/// The sign-in screen, offered again at the next start.
void OnTheSignInScreen(TestPlayer& player) {
  player.Wait(0.5f);
  EXPECT_EQ(player.Scene(), "SignInScene");
  player.Restart();
  player.Wait(0.5f);
  EXPECT_EQ(player.Scene(), "SignInScene");
  EXPECT_TRUE(player.CanTap("PlayNowButton"));
}

void OpenProfile(TestPlayer& player) {
  player.TapWhenReady("OpenUserProfilePopUp");
  player.Wait(0.7f);
}

/// The profile shows the server's record, also once it is closed and opened again.
void ProfileAsServer(TestPlayer& player) {
  const auto expectFields = [&] {
    const nlohmann::json record = RecordOnServer(player);
    const UserInforRepository& holder = *UserInforRepository::Instance;
    EXPECT_EQ(holder.email->text, record["email"]);
    EXPECT_EQ(holder.userName->text, record["userName"]);
    EXPECT_TRUE(holder.email->readOnly && holder.name->readOnly);
  };
  expectFields();
  player.TapWhenReady("CloseUserProfilePopUp");
  player.Wait(0.7f);
  OpenProfile(player);
  expectFields();
}

const bool added = AddFailureRoads({
    {.path = "/Authenticate/CreatedUserGuest",
     .arrive = [](Sandbox&) {},
     .send = [](TestPlayer& player) { player.TapWhenReady("PlayNowButton"); },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           player.Wait(0.5f);
           EXPECT_EQ(player.Scene(), "SignInScene");
           // The device's one guest account, whether or not the server made it the first time.
           SignInAsGuest(player);
           EXPECT_TRUE(player.Sees(RecordOnServer(player)["userName"].get<std::string>()));
         },
     // The device's login is the one request that goes without the token check, which would look first.
     .words = [](Mishap mishap) { return mishap == Mishap::Offline ? kNetworkError : DefaultWords(mishap); }},
    {.path = "/Authenticate/RegisterOnTheApp",
     .arrive =
         [](Sandbox& sandbox) {
           // Registration signs the device in as its guest first, so that account must be there to be seen.
           FillRegistration(sandbox.player, "");
         },
     .send = [](TestPlayer& player) { player.Tap("GetRegisterOnTheAppBTN"); },
     .matchesServer =
         [](TestPlayer& player, Mishap mishap) {
           if (!ServerActed(mishap)) return OnTheSignInScreen(player);
           // The account exists, and this device may sign in to it by trying again.
           player.Wait(0.5f);
           EXPECT_EQ(player.Scene(), "SignInScene");
           player.Tap("GetRegisterOnTheAppBTN");
           ReachHub(player);
           EXPECT_EQ(RecordOnServer(player)["userName"], "Noor");
         }},
    {.path = "/UserInfor/BonusRef",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           const std::string friendsCode = RecordOnServer(sandbox.player)["refCode"];
           ChangePhone(sandbox);
           FillRegistration(sandbox.player, friendsCode);
         },
     .send = [](TestPlayer& player) { player.Tap("GetRegisterOnTheAppBTN"); },
     .matchesServer =
         [](TestPlayer& player, Mishap mishap) {
           WaitForHub(player);
           EXPECT_EQ(player.Sees("CONGRATULATIONS!"), false);
           CloseEventOfTheDay(player);
           EXPECT_EQ(RecordOnServer(player)["userName"], "Noor");
           ExpectServersWallet(player);
           EXPECT_EQ(RecordOnServer(player)["gold"] == 1500, ServerActed(mishap));
         },
     // The claim follows the registration's reply at once, which needs the network.
     .cannotMeet = {Mishap::Offline}},
    {.path = "/Authenticate/UpdateProfile",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           OpenProfile(sandbox.player);
           sandbox.player.Tap("ChangeEmail");
         },
     .send = [](TestPlayer& player) { player.Type("noor@example.org"); },
     .matchesServer = [](TestPlayer& player, Mishap) { ProfileAsServer(player); }},
    {.path = "/UserInfor/UpdateUserName",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           OpenProfile(sandbox.player);
           sandbox.player.Tap("ChangeName", 1);
         },
     .send = [](TestPlayer& player) { player.Type("Noor"); },
     .matchesServer = [](TestPlayer& player, Mishap) { ProfileAsServer(player); }},
});

}  // namespace
}  // namespace wyldra::test
