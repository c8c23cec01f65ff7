/*
 * Plays through the life of an account: signing in as a guest, registering with and without a
 * friend's code, handing the phone to somebody else, editing the profile, and keeping settings
 * over a restart. Each test acts through taps, typing and waiting, and spoils chosen requests
 * through the player's network. It then compares what the screen shows with the server's own
 * record and with what is stored on the device. A restart goes on with the same device, while
 * ChangePhone moves to one where nobody has signed in, so a test can bring in a second player.
 */
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <regex>

#include "core/Texts.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "core/requests/SystemConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/PreferenceStore.h"
#include "platform/device/Files.h"
#include "platform/scene/Runtime.h"
#include "platform/text/Culture.h"
#include "platform/text/Localization.h"
#include "platform/ui/InputField.h"
#include "startup/settings/SoundManager.h"
#include "support/CatchSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// Keeps what is written to standard error while it lives.
class CapturedLog {
 public:
  // Redirects the descriptor itself and not a stream object, so everything the process writes to
  // standard error lands in the file, by whatever route. The extra descriptor can be closed, as
  // number 2 now refers to the same file.
  CapturedLog() {
    const int descriptor = creat(file.c_str(), S_IRUSR | S_IWUSR);
    dup2(descriptor, STDERR_FILENO);
    close(descriptor);
  }
  // Puts back the copy made before the redirection, so that messages of later tests are seen
  // again.
  ~CapturedLog() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

  std::string Text() const { return ReadFile(file).value(); }

 private:
  TempFolder folder;
  const std::filesystem::path file = folder.path / "log";
  // Set before the constructor's body runs, while number 2 still refers to the real standard
  // error. The folder is declared above the path that is built from it, for the same reason of
  // order.
  const int original = dup(STDERR_FILENO);
};

class AccountJourney : public Journey {
 protected:
  // Asks the server directly, so a test can tell what was really saved from what the screen
  // claims.
  nlohmann::json Record() { return player.AskServer("/UserInfor/UserInfor")["data"]; }

  // Fills in and sends the form but does not wait for the outcome, which is for the caller to
  // check.
  void Register(const std::string& name, const std::string& password, const std::string& code) {
    // After a refusal the form is still open, and then the button that opens it must not be tapped
    // again.
    if (!player.CanTap("userName")) player.TapWhenReady("RegisterButton");
    player.Wait(0.5f);
    player.Fill("userName", name);
    player.Fill("password", password);
    player.Fill("refCode", code);
    // The password field must not show what was typed in plain letters.
    EXPECT_FALSE(player.Sees(password));
    player.Tap("GetRegisterOnTheAppBTN");
  }

  // The index picks one of several buttons with the same name: for ChangeName, 0 edits the full
  // name and 1 the user name. The confirmation may also be the text of an error, since both come
  // in a popup that has to be closed.
  void EditProfile(const char* button, int index, const std::string& text, const char* confirmation) {
    player.TapWhenReady(button, index);
    player.Type(text);
    player.WaitForText(confirmation);
    player.TapWhenReady("ClosePopUp");
    player.Wait(0.5f);
  }
};

TEST_F(AccountJourney, AGuestAcceptsTheTermsReachesTheHubAndStaysSignedIn) {
  // The box starts ticked, so this tap takes the acceptance back and the second one, further down,
  // gives it again.
  player.TapWhenReady("toggleAccept");
  player.Tap("PlayNowButton");
  EXPECT_TRUE(player.Sees("Please accept the terms first"));
  // Long enough for the message to go away by itself, so that the next press can be shown to bring
  // it back.
  player.Wait(1.6f);
  EXPECT_FALSE(player.Sees("Please accept the terms first"));
  player.Tap("RegisterButton");
  EXPECT_TRUE(player.Sees("Please accept the terms first"));
  EXPECT_FALSE(player.CanTap("userName"));
  player.Wait(1.6f);
  EXPECT_FALSE(player.Sees("Please accept the terms first"));
  // Without acceptance, nothing may go to the server, not even a request for a guest account.
  EXPECT_THAT(player.Network().Sent(), IsEmpty());

  player.Tap("toggleAccept");
  SignInAsGuest(player);
  const std::string name = Record()["userName"];
  EXPECT_TRUE(player.Sees(name));
  EXPECT_TRUE(player.Sees("1,000"));

  player.Restart();
  player.Frame();
  // A device with a signed-in player starts by loading and skips the sign-in screen.
  EXPECT_EQ(player.Scene(), "LoadingScene");
  ReachHub(player);
  EXPECT_TRUE(player.Sees(name));
}

TEST_F(AccountJourney, NoFrameOfTheStartShowsAVariableUnfilled) {
  const auto tip = testing::AnyOf("Wild pets appear while you walk.", "Traps bring pets and crystals.",
                                  "Water beats Fire, and Fire beats Metal.");
  // From the state in which a scene is built, before its first frame, to the hub with its popups.
  const auto watchTheStart = [&] {
    std::vector<std::string> unfilled;
    bool loadingSeen = false;
    // Serves both as the check made while waiting and as the condition that ends the wait, which
    // is why it collects its findings and leaves the judgement to the end.
    const auto watch = [&] {
      for (const std::string& finding : player.Audit())
        if (finding.find("unfilled") != std::string::npos)
          unfilled.push_back(player.Scene() + ": " + finding);
      // The exchange comes second in the condition, so the flag is set at the first sight of the
      // loading scene, and the tip is checked just that once.
      if (player.Scene() == "LoadingScene" && !std::exchange(loadingSeen, true)) {
        EXPECT_THAT(player.Texts(), testing::Contains(tip)) << "the loading screen as it is built";
      }
      return player.Scene() == "MainScene";
    };
    player.WaitUntil(watch, TestPlayer::kUsualTimeoutSeconds, "the hub");
    // Goes on for 120 frames in the hub, since popups and late texts appear after the scene
    // itself.
    for (int frame = 0; frame < 120; ++frame, player.Frame()) watch();
    EXPECT_TRUE(loadingSeen);
    EXPECT_THAT(unfilled, IsEmpty());
  };

  player.TapWhenReady("PlayNowButton");
  watchTheStart();
  // The first pass was a new guest's start; this one is the start of a player who is already
  // signed in, which takes another path.
  player.Restart();
  watchTheStart();
}

TEST_F(AccountJourney, AFailedGuestLoginLeavesThePlayerAbleToTryAgain) {
  struct Case {
    int status;
    const char* body;
    const char* told;
  };
  // A null body means a request that fails with the status, where 0 stands for no connection. The
  // others are replies that arrive but are no use: an error code, no JSON, nothing at all, JSON
  // cut short, or fields of the wrong type. The server's own description is shown if it sends one.
  const Case cases[] = {{0, nullptr, kNetworkError},
                        {500, nullptr, kServerError},
                        {200, R"({"code":"ERROR"})", kServerError},
                        {200, R"({"code":"ERROR","desc":"Not now"})", "Not now"},
                        {200, "<html>", kServerError},
                        {200, "", kServerError},
                        {200, R"({"code":"OK","data":{"res)", kServerError},
                        {200, R"({"code":7,"data":{"result":[1]}})", kServerError}};
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.body ? failure.body : std::to_string(failure.status));
    if (failure.body) {
      // The 1 spoils a single request, so the network works again for the next round and for the
      // sign-in at the end.
      player.Network().Answer("CreatedUserGuest", failure.body, 1);
    } else {
      player.Network().Fail("CreatedUserGuest", failure.status, 1);
    }
    player.TapWhenReady("PlayNowButton");
    player.Wait(0.5f);
    EXPECT_TRUE(player.Sees(failure.told)) << player.Describe();
    // A failed login must leave no token behind, or the next start would take the player for
    // signed in.
    EXPECT_EQ(GamePlayerPrefs::getInstant().GetAccessToken(), "");
    player.TapWhenReady("ClosePopUp");
  }
  SignInAsGuest(player);
}

TEST_F(AccountJourney, RegisteringWithAFriendsCodePaysABonusThatShowsOnce) {
  SignInAsGuest(player);
  // The guest who signs in first plays the friend, whose code the second phone then uses.
  const std::string friendsCode = Record()["refCode"];
  ChangePhone();

  // Four letters against the six required: refused, with the player left on the sign-in screen to
  // try again.
  Register("Mira", "tiny", friendsCode);
  player.WaitForText("The password needs at least 6 characters");
  player.TapWhenReady("ClosePopUp");
  player.Wait(0.5f);
  EXPECT_EQ(player.Scene(), "SignInScene");

  Register("Mira", "a long secret", friendsCode);
  ReachHub(player);
  EXPECT_TRUE(player.Sees("CONGRATULATIONS!"));
  EXPECT_TRUE(player.Sees("+500"));
  EXPECT_EQ(Record()["userName"], "Mira");
  // The password may travel to the server but must not be written to the device.
  EXPECT_THAT(ReadFile(DataDir() / "preferences.json").value(), Not(HasSubstr("a long secret")));

  player.TapWhenReady("ClosePopUpBonus");
  // Coming back from a pause loads the game anew, which would show the bonus again if it had not
  // been marked as shown.
  player.Pause();
  player.Resume();
  player.WaitForScene("LoadingScene");
  ReachHub(player);
  EXPECT_FALSE(player.Sees("CONGRATULATIONS!"));
}

TEST_F(AccountJourney, ARefusedOrFailedRegistrationOffersTheSignInScreenAgainAtTheNextStart) {
  // Takes the name Mira. The second case below then asks for "mira" and is refused, so names that
  // differ only in capitals count as the same.
  Register("Mira", "a long secret", "");
  ReachHub(player);
  ChangePhone();

  struct Case {
    const char* name;
    const char* password;
    const char* told;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"Noor", "tiny", "The password needs at least 6 characters", [] {}},
      {"mira", "a long secret", "This user name is already taken", [] {}},
      {"Noor", "a long secret", kServerError, [&] { player.Network().Fail("RegisterOnTheApp", 500, 1); }},
      {"Noor", "a long secret", kNetworkError, [&] { player.Network().Fail("RegisterOnTheApp", 0, 1); }},
      {"Noor", "a long secret", kServerError, [&] { player.Network().Answer("RegisterOnTheApp", "<html>", 1); }}};
  // Empty until the first round has set it; value_or then compares the id with itself, and from
  // the second round on with the first one.
  std::optional<int> guest;
  for (const Case& refusal : cases) {
    SCOPED_TRACE(refusal.told);
    refusal.spoil();
    Register(refusal.name, refusal.password, "");
    player.WaitForText(refusal.told);
    player.TapWhenReady("ClosePopUp");
    player.Wait(0.5f);
    EXPECT_EQ(player.Scene(), "SignInScene");
    // The request went as the device's guest account, the same each time.
    const int id = Record()["id"];
    EXPECT_EQ(id, guest.value_or(id));
    guest = id;

    player.Restart();
    player.Frame();
    // Not the loading scene: a refused registration does not count as being signed in, although a
    // guest account exists by then.
    EXPECT_EQ(player.Scene(), "SignInScene");
    // Gives the start time to move on by itself, which it must not do.
    player.Wait(0.5f);
    EXPECT_TRUE(player.CanTap("PlayNowButton"));
  }

  SignInAsGuest(player);
  // Playing as a guest takes up the account the failed registrations used, and does not create
  // another.
  EXPECT_EQ(Record()["id"], guest);
  player.Restart();
  player.Frame();
  EXPECT_EQ(player.Scene(), "LoadingScene");
}

TEST_F(AccountJourney, AReferralClaimWhoseReplyIsLostIsToldAsTheNetworkAndPaidInTheWallet) {
  SignInAsGuest(player);
  const std::string friendsCode = Record()["refCode"];
  ChangePhone();
  // The request arrives and is carried out, but its reply is lost, so the device cannot know that
  // the bonus was paid.
  player.Network().Lose("BonusRef", 1);
  Register("Mira", "a long secret", friendsCode);
  WaitForHub(player);
  EXPECT_TRUE(player.Sees(kNetworkError)) << player.Describe();
  player.TapWhenReady("ClosePopUp");
  player.Wait(0.5f);
  // The 500 are there on top of the starting 1000, although the player was told of a network error
  // and saw no bonus.
  ExpectWallet(1000 + 500, 50);
}

TEST_F(AccountJourney, RegisteringWithoutACodeLeadsToTheHubWithoutABonus) {
  Register("Mira", "a long secret", "");
  WaitForHub(player);
  // Without a code there was no gift to claim, and nothing to tell of it.
  EXPECT_FALSE(player.CanTap("ClosePopUp"));
  // Had a popup about the missing code been open, the check above would have found its close
  // button; what remains is the event that greets a player each day.
  CloseEventOfTheDay(player);
  EXPECT_TRUE(player.Sees("Mira"));
  EXPECT_FALSE(player.Sees("CONGRATULATIONS!"));
}

TEST_F(AccountJourney, APersonWhoRegistersOnAnotherPlayersPhoneStartsFromTheirOwnRecords) {
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  // The first player has seen today's event, done the catching lesson, and walked steps not yet reported.
  SignInAsGuest(player);
  // Written straight to the device's storage, to give the first player a finished lesson and
  // unreported steps that could leak to the next one.
  prefs.SaveToturialCatchPet(1);
  prefs.SaveStep(25);
  const int first = prefs.PlayerId();

  // A newcomer registers, and the hub opens before the server has sent their record.
  const PhoneHolder firstHolder = HandPhoneToNewcomer(player);
  // Holds back the record, so the hub has to decide what to show before the server has said who is
  // playing.
  player.Network().Delay("/UserInfor/UserInfor");
  Register("Brigid", "a long secret", "");
  WaitForHub(player);
  // The id must have changed already, since records on the device are kept apart by player.
  EXPECT_NE(prefs.PlayerId(), first);
  // The event comes up although the first player has seen it today: that mark belongs to them and
  // not to the phone.
  player.WaitUntil([&] { return player.CanTap("CloseEventPopUp"); }, 5, "the newcomer's event of the day");
  CloseEventOfTheDay(player);
  // The newcomer is given the first lesson. The other text is shown to those who have finished
  // catching, as the first player has.
  EXPECT_TRUE(player.Sees("Go for a walk and catch a wild pet!"));
  EXPECT_FALSE(player.Sees("Feed your pet and play together!"));
  player.Network().Restore();
  player.WaitUntil([&] { return prefs.IsPlayerConfirmed(); }, 5, "the newcomer's record");
  player.Wait(0.5f);
  // The first player's 25 unreported steps must not appear here.
  EXPECT_EQ(player.Find<UserInforRepository>().totalStep->text, "0");

  // The first player comes back to their own lesson and steps, which are reported for them.
  HandPhoneBack(player, firstHolder);
  // Stops the test if the wrong player is back, as the checks below would then say nothing about
  // the first player's records.
  ASSERT_EQ(prefs.PlayerId(), first);
  EXPECT_EQ(prefs.GetToturialCatchPet(), 1);
  player.WaitUntil([&] { return Record()["totalStep"] == 25; }, 5, "the first player's steps reported");
  EXPECT_FALSE(player.Sees("Go for a walk and catch a wild pet!"));
}

TEST_F(AccountJourney, WhatANewcomerDoesBeforeTheServerHasNamedThemIsKeptForThem) {
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  SignInAsGuest(player);
  prefs.SaveStep(25);
  const PhoneHolder firstHolder = HandPhoneToNewcomer(player);

  // The newcomer registers, and walks until a pet appears while the server will not send their record.
  player.Network().Fail("/UserInfor/UserInfor", 500);
  Register("Brigid", "a long secret", "");
  WaitForHub(player);
  player.TapWhenReady("ClosePopUp");
  player.Wait(1);
  CloseEventOfTheDay(player);
  EnterCatchScene(player);
  WalkUntilPetAppears(player);
  const int walked = prefs.GetStep();
  // With no steps walked, the comparison with the server further down would hold without anything
  // having been reported.
  ASSERT_GT(walked, 0);
  player.Network().Restore();
  player.TapWhenReady("ClosePopUp");
  LeaveCatchScene(player);
  // Exactly the newcomer's own steps: 25 more would mean that the first player's had been reported
  // under the wrong name.
  player.WaitUntil([&] { return Record()["totalStep"] == walked; }, 8, "the newcomer's steps reported");

  HandPhoneBack(player, firstHolder);
  player.WaitUntil([&] { return Record()["totalStep"] == 25; }, 8, "the first player's steps reported");
  // Leaves time for a late report, which could still add the newcomer's steps to the first
  // player's total.
  player.Wait(2);
  EXPECT_EQ(Record()["totalStep"], 25);
}

TEST_F(AccountJourney, ARegisteredPlayersProfileIsFilledWholeInEachCulture) {
  const std::string cultures[] = {"en-US", "de-DE", "ko-KR"};
  for (const std::string& culture : cultures) {
    SCOPED_TRACE(culture);
    player.options.flags.culture = culture;
    // The first round restarts so that the new culture takes effect; the later ones need a phone
    // on which nobody is signed in, in order to register again.
    culture == cultures[0] ? player.Restart() : ChangePhone();
    // Made anew in each round, and alive to its end, so the log holds what that culture alone has
    // caused.
    const CapturedLog capture;
    // User names must differ, so the language is added: Miraen, Mirade, Mirako.
    Register("Mira" + culture.substr(0, 2), "a long secret", "");
    ReachHub(player);
    player.Tap("OpenUserProfilePopUp");
    player.Wait(0.5f);

    const nlohmann::json record = Record();
    const UserInforRepository& shown = *UserInforRepository::Instance;
    // The date is read from the server's text and formatted again, so the test holds on whatever
    // day it runs.
    const std::optional<DateTime> created = Culture::ParseDate(record["createdDate"].get<std::string>());
    ASSERT_TRUE(created);
    EXPECT_EQ(shown.cratedDate->text, Culture::Date(*created, "yyyy/MM/dd"));
    EXPECT_EQ(shown.refCode->text, "Code: " + record["refCode"].get<std::string>());
    EXPECT_EQ(shown.userName->text, record["userName"]);
    EXPECT_EQ(shown.userID->text, std::to_string(record["id"].get<int>()));
    EXPECT_EQ(shown.age->text, "1");
    EXPECT_EQ(shown.gender->text, "Male");
    EXPECT_EQ(shown.totalStep->text, "0");
    EXPECT_EQ(shown.totalPet->text, "0");
    EXPECT_EQ(shown.crystalValue->text, std::to_string(record["numCrystals"].get<int>()));
    // The log names this method if filling in the profile went wrong, even where the fields
    // checked above look right.
    EXPECT_THAT(capture.Text(), Not(HasSubstr("GetUserProfile")));
  }
}

TEST_F(AccountJourney, AReferralClaimThatFailsLeadsToTheGameAndSaysWhyNoBonusCame) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* told;
  };
  const Case cases[] = {
      // The server turns the code down, and says why.
      {"Ada", [] {}, "This referral code does not exist"},
      {"Bea", [&] { player.Network().Fail("BonusRef", 500, 1); }, kServerError},
      {"Cid", [&] { player.Network().Fail("BonusRef", 0, 1); }, kNetworkError},
      {"Dot", [&] { player.Network().Hold("BonusRef"); }, kNetworkError},
      {"Eli", [&] { player.Network().Answer("BonusRef", R"({"code":"LATER"})", 1); }, kServerError}};
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.name);
    // The first case uses the phone the test began with; each later one needs a fresh phone to
    // register another account.
    if (&failure != cases) ChangePhone();
    failure.spoil();
    Register(failure.name, "a long secret", "NO-SUCH");
    // A claim that is never answered gives up after half a minute.
    player.WaitForScene("MainScene", 40);
    // Ends what the case did to the network, above all the held request, before the hub asks for
    // its data.
    player.Network().Restore();
    // The log of requests outlives restarts.
    EXPECT_THAT(player.Network().Sent("BonusRef?refCode=NO-SUCH"), SizeIs(&failure - cases + 1));
    WaitForHub(player);
    EXPECT_TRUE(player.Sees(failure.told)) << player.Describe();
    EXPECT_FALSE(player.Sees("CONGRATULATIONS!"));
    player.TapWhenReady("ClosePopUp");
    player.Wait(0.5f);
    CloseEventOfTheDay(player);
    EXPECT_EQ(Record()["userName"], failure.name);

    // The last registration sent is this round's. Gender and age were not typed in, so the form
    // sends its defaults.
    const nlohmann::json body = nlohmann::json::parse(player.Network().Sent("RegisterOnTheApp").back().body);
    EXPECT_EQ(body["GenderType"], "Male");
    EXPECT_EQ(body["Age"], 1);
    EXPECT_EQ(body["RefCode"], "NO-SUCH");

    // Told once.
    player.Pause();
    player.Resume();
    player.WaitForScene("LoadingScene");
    ReachHub(player);
    EXPECT_FALSE(player.Sees(failure.told));
  }
}

TEST_F(AccountJourney, EachAcceptedGuestPressAndEachNewAccountIsCounted) {
  // Counts how often the text occurs in the event log, moving on by one character after each find.
  // A file that does not exist yet counts as empty and gives 0.
  const auto logged = [&](const std::string& event) {
    const std::string log = ReadFile(DataDir() / "analytics.jsonl").value_or("");
    std::size_t count = 0;
    for (std::size_t at = log.find(event); at != std::string::npos; at = log.find(event, at + 1)) ++count;
    return count;
  };
  player.TapWhenReady("toggleAccept");
  // Pressed without accepting the terms, so it must not be counted.
  player.Tap("PlayNowButton");
  player.Tap("toggleAccept");
  // The press that follows is accepted but its request fails. It counts all the same, and with the
  // successful sign-in below makes the two expected.
  player.Network().Fail("CreatedUserGuest", 500, 1);
  player.Tap("PlayNowButton");
  player.TapWhenReady("ClosePopUp");
  player.Wait(0.5f);
  SignInAsGuest(player);
  EXPECT_EQ(logged(R"("event":"new_Account_Created","parameters":{"new_Account_token":"new player added"})"),
            2u);

  ChangePhone();
  Register("Mira", "a long secret", "");
  ReachHub(player);
  // Named after the account's e-mail, which a new registration leaves empty.
  EXPECT_EQ(logged(R"("event":"CreateNewUser","parameters":{"":"New User"})"), 1u);
}

TEST_F(AccountJourney, NoTokenPasswordOrKeyReachesTheLog) {
  const std::string password = "a long secret";
  // Begins with the secrets known beforehand; the tokens are added as the server hands them out.
  std::set<std::string> secrets{password, SystemConfig::SecretKey()};
  // Each request that carries secrets first has its real reply spoilt, in both ways that get logged.
  for (const char* path : {"CreatedUserGuest", "RegisterOnTheApp"}) {
    // The counter lives in the lambda, so each path counts its own requests: the first two are
    // spoilt and later ones pass untouched.
    const auto spoil = [&, turn = 0](const HttpRequest& request) mutable {
      HttpResponse response = player.Network().Fetch(request);
      // Matches the value of any field whose name ends in Token, and so collects every kind of
      // token in a reply.
      const std::regex token(R"re(Token":"([^"]+)")re");
      for (std::sregex_iterator found(response.text.begin(), response.text.end(), token), end; found != end;
           ++found)
        secrets.insert(found->str(1));
      ++turn;
      // Puts the real reply and the request's body into the failed response, so that logging
      // either of them would give a secret away.
      if (turn == 1) response = {500, response.text + request.body, "HTTP 500"};
      // Without its last character the reply is no longer valid JSON, though the tokens in it are
      // still whole.
      if (turn == 2) response.text.pop_back();
      return response;
    };
    player.Network().Script(path, spoil);
  }

  const CapturedLog capture;
  const std::function<void()> signIns[] = {[&] { player.TapWhenReady("PlayNowButton"); },
                                           [&] { Register("Mira", password, ""); }};
  // Both spoilt replies are told, as the server error.
  for (const auto& signIn : signIns) {
    // Twice for each way of signing in, once for each kind of spoilt reply.
    for (int turn = 0; turn < 2; ++turn) {
      signIn();
      player.WaitForText(kServerError);
      player.TapWhenReady("ClosePopUp");
      player.Wait(0.5f);
    }
  }
  // Neither registration went through, so the next start asks again.
  player.Restart();
  SignInAsGuest(player);

  const std::string log = capture.Text();
  // These two show that both failures were logged. If nothing had been written, finding no secrets
  // would prove nothing.
  EXPECT_THAT(log, HasSubstr("HTTP 500"));
  EXPECT_THAT(log, HasSubstr("not a JSON object"));
  // The token in use must be among those collected, which shows that the pattern really finds
  // them.
  EXPECT_TRUE(secrets.contains(GamePlayerPrefs::getInstant().GetAccessToken()));
  for (const std::string& secret : secrets) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(AccountJourney, AHubWhoseServerHangsOrTalksRubbishKeepsItsStoredData) {
  SignInAsGuest(player);
  const std::string name = Record()["userName"];
  // Steps and a caught pet that are not reported yet would be lost for good if a bad reply
  // overwrote the stored data.
  GamePlayerPrefs::getInstant().SaveStep(25);
  GamePlayerPrefs::getInstant().SavePetCaugth();
  const auto stored = [] { return Runtime::Current().Get<PreferenceStore>().values; };
  // A copy of all stored values, taken before the trouble starts and compared again after each
  // kind of bad answer.
  const PreferenceStore::Values before = stored();

  // An empty answer stands for a server that takes the request and does not reply.
  const std::optional<HttpResponse> hang;
  const std::optional<HttpResponse> answers[] = {hang,
                                                 HttpResponse{0, "", "connection refused"},
                                                 HttpResponse{500, "", "HTTP 500"},
                                                 HttpResponse{200, "<html>Gateway</html>"},
                                                 HttpResponse{200, ""},
                                                 HttpResponse{200, R"({"code":"OK","data":{"id":1,"go)"},
                                                 HttpResponse{200, R"({"code":7,"data":"none"})"}};
  for (const std::optional<HttpResponse>& answer : answers) {
    SCOPED_TRACE(answer ? answer->error + answer->text : "hanging");
    player.Restart();
    player.Network().Restore();
    // The empty path matches every request, so nothing the hub asks for gets a proper reply.
    answer ? player.Network().Script("", [&](const HttpRequest&) { return answer; })
           : player.Network().Hold("");
    player.WaitForScene("MainScene");
    // Time for the hub to send its requests and for any wrong write to storage to happen.
    player.Wait(10);
    EXPECT_EQ(stored(), before);
    // Some of these answers bring up an error popup and others may not, so it is closed only if it
    // is there.
    if (player.CanTap("ClosePopUp")) player.Tap("ClosePopUp");
    player.Wait(0.5f);
    EXPECT_THAT(player.Texts(), testing::IsSupersetOf({name, std::string("1,000")}));
    EXPECT_TRUE(player.CanTap("OpenSettingsCanvas"));
    EXPECT_FALSE(player.Sees("No pets yet")) << "the player's pets are on the server still";
  }
}

TEST_F(AccountJourney, ARefusedRenewalLeavesThePlayerSignedInAndWithTheirPets) {
  SignInAsGuest(player);
  player.Restart();
  // Fails the renewal of the login that a start makes; the stored token still has to carry the
  // player to the hub.
  player.Network().Fail("/Authenticate/CreatedUserGuest", 0, 1);
  ReachHub(player);
  EXPECT_FALSE(player.Sees("No pets yet"));
  EXPECT_TRUE(player.Sees("Fox"));

  player.Restart();
  player.Wait(1);
  // The failed renewal must not have signed the player out at the start after it either.
  EXPECT_FALSE(player.CanTap("PlayNowButton"));
  ReachHub(player);
  // One request from the first sign-in, one that failed, and one from the last start, which shows
  // that renewal is tried again.
  EXPECT_EQ(player.Network().Sent("/Authenticate/CreatedUserGuest").size(), 3u);
}

TEST_F(AccountJourney, ProfileEditsReachTheServerAsTyped) {
  SignInAsGuest(player);
  player.Tap("OpenUserProfilePopUp");
  // The ampersand, equals sign, percent sign, blanks and Korean letters would be changed or cut
  // off on the way if they were not escaped; the plus sign in the e-mail address would turn into a
  // blank.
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
  // Not a number, so no request may go out for it.
  player.Type("old");
  player.Wait(0.5f);
  // Full name, e-mail, age and gender make four. The user name goes by a request of its own, and
  // the age that was refused sent none.
  EXPECT_THAT(player.Network().Sent("UpdateProfile"), SizeIs(4));
}

TEST_F(AccountJourney, AProfileChangeIsConfirmedInThePlayersLanguage) {
  SignInAsGuest(player);
  Localization::Select(6);
  player.Tap("OpenUserProfilePopUp");
  // Looks the message up under its English text, so the test follows the translation table and
  // holds no wording of its own.
  EditProfile("ChangeAge", 0, "31", Localization::Entry(kGuiMain, "Age has been changed successfully!!").c_str());
}

TEST_F(AccountJourney, AProfileChangeThatIsNotSavedIsToldAndTheFieldsShowWhatTheServerHolds) {
  SignInAsGuest(player);
  player.Tap("OpenUserProfilePopUp");
  // A saved address gives the failed edit below something to fall back to, on the screen as well
  // as on the server.
  EditProfile("ChangeEmail", 0, "ann@example.org", "Email has been changed successfully!!");
  const struct {
    const char* button;
    int index;
    std::function<void()> spoil;
    const char* told;
  } cases[] = {
      {"ChangeEmail", 0, [&] { player.Network().Fail("UpdateProfile", 500, 1); }, kServerError},
      {"ChangeName", 0, [&] { player.Network().Fail("UpdateProfile", 0, 1); }, kNetworkError},
      {"ChangeName", 1,
       [&] { player.Network().Answer("UpdateUserName", R"({"code":"ERROR","desc":"Too rude"})", 1); },
       "Too rude"},
  };
  for (const auto& failure : cases) {
    SCOPED_TRACE(failure.told);
    failure.spoil();
    EditProfile(failure.button, failure.index, "Rude Rob", failure.told);
    // The field must go back to the value the server holds, and not keep the text that was
    // refused.
    EXPECT_FALSE(player.Sees("Rude Rob"));
  }
  const nlohmann::json record = Record();
  EXPECT_EQ(record["email"], "ann@example.org");
  EXPECT_NE(record["userName"], "Rude Rob");

  // Closing and opening the profile fills its fields again, which would bring the refused text
  // back if it had been stored on the device.
  player.TapWhenReady("CloseUserProfilePopUp");
  player.Wait(0.7f);
  player.TapWhenReady("OpenUserProfilePopUp");
  player.Wait(0.7f);
  EXPECT_TRUE(player.Sees("ann@example.org"));
  EXPECT_TRUE(player.Sees(record["userName"].get<std::string>()));
  EXPECT_FALSE(player.Sees("Rude Rob"));
}

TEST_F(AccountJourney, TheLanguageAndTheVolumesOutliveARestart) {
  SignInAsGuest(player);
  EXPECT_EQ(player.Find<SoundManager>().MusicSource->volume, 0.5f);
  player.Tap("OpenSettingsCanvas");
  player.Wait(1);
  for (const char* slider : {"MusicSlider", "mainMusicVolumeSlider"}) {
    // The volume starts at 0.5, with the handle in the middle, and a swipe of 210 pixels to the
    // left takes it to about 0.25. The tolerance further down allows for where the finger lets go.
    const Vec2 middle = player.Where(slider).at(0).point;
    player.Swipe(middle, middle - Vec2(210, 0), 0.2f);
  }
  player.Tap("dropdown");
  player.TapWhenReady("Korean (hangug-eo)");
  // Choosing a language loads the game again, so that the scenes are built with the new texts.
  player.WaitForScene("LoadingScene");
  ReachHub(player);
  EXPECT_TRUE(player.Sees("설정"));

  player.Restart();
  ReachHub(player);
  EXPECT_TRUE(player.Sees("설정"));
  EXPECT_NEAR(player.Find<SoundManager>().MusicSource->volume, 0.25f, 0.02f);
  // The sound effects keep their 0.5: one slider was moved for the music and one for the overall
  // volume, and neither may change this one.
  EXPECT_EQ(player.Find<SoundManager>().SFXSource.at(0)->volume, 0.5f);
  EXPECT_NEAR(AudioListener::Volume(), 0.25f, 0.02f);
}

TEST_F(AccountJourney, BattlesWantThreePetsAndTheRaceTrackHasAWayBack) {
  SignInAsGuest(player);
  player.Tap("GoToBattleScene");
  // A new guest has fewer than three pets, so the battle is refused in the hub and the player
  // stays there.
  player.WaitForText("You need to catch at least 3 pets to join the battle");
  player.TapWhenReady("ClosePopUp");

  player.TapWhenReady("OpenSettingsCanvas");
  player.TapWhenReady("GotoPetRacingScnene");
  player.WaitForScene("RacingScene");
  // The race track leads back by way of the loading scene, so the hub is reached as after a start.
  player.TapWhenReady("GoToLoadingScene");
  ReachHub(player);
}

}  // namespace
}  // namespace wyldra::test
