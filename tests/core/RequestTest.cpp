/*
 * Checks how a Query becomes an HTTP request and how RepositoryBase renews the access token before
 * sending. Probe starts requests as routines, and the tests count the logins and the probes that
 * reached the network and read the token they carried. Renewal depends on state shared by all
 * requests: the stored token, the clock and whether another renewal is under way. Several tests
 * therefore hold or refuse the login and then step through the waiting time in parts.
 */
#include "core/CoreFixture.h"
#include "core/replies/AccountReplies.h"
#include "core/requests/ChecksInternet.h"
#include "core/requests/RepositoryBase.h"
#include "core/requests/Until.h"
#include "platform/data/Preferences.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"

namespace wyldra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

// Gives the tests routines that use the request methods of RepositoryBase, and counts how the
// replies to Ask ended.
class Probe : public RepositoryBase {
 public:
  Routine Ask() {
    const auto reply = co_await Get<BaseReponse>(Query("/Probe"));
    ++(reply.Failed() ? failures : replies);
  }
  Routine Register(RegisterOnTheAppRequest body) {
    // Sign joins its values and the key with bars before hashing, here "57|Won|KEY". AddEscaped
    // percent-encodes the name in the URL, while the body carries it as it is.
    co_await Post<BaseReponse>(Query("/Probe").AddEscaped("name", body.UserName).Sign("checksum", 57, "Won"),
                               body);
  }
  Routine SignIn() { co_await PostWithoutTokenCheck<BaseReponse>(DeviceLoginQuery()); }
  Routine AskAndTell(Ref<ClaimStatusPopup> popup) {
    const auto reply = co_await Get<BaseReponse>(Query("/Probe"));
    reply.Check("Probe", popup);
  }

  int replies = 0;
  int failures = 0;
};

class RequestTest : public test::CoreFixture {
 protected:
  // The login query carries the local offset from UTC, so without a fixed zone the expected URL
  // would depend on the machine.
  RequestTest() { setenv("TZ", "UTC", 1); }

  // All routines start before the first frame runs, so the requests meet in the same frame.
  void Ask(int times = 1) {
    while (times-- > 0) probe.StartRoutine(probe.Ask());
    Run();
  }
  std::size_t Logins() { return network.Sent(kLogin).size(); }
  // Authorization is the second header of a request that carries a token. A renewal has no such
  // header and would give its Platform value, so the last request sent must not be a renewal.
  std::string LastAuthorization() { return network.Sent().back().headers.at(1).second; }

  Probe& probe = Make<Probe>();
};

TEST_F(RequestTest, TheChecksumIsUpperCaseMd5OfAscii) {
  EXPECT_EQ(Until::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // Each character outside ASCII counts as one question mark, however many bytes it takes in
  // UTF-8.
  EXPECT_EQ(Until::CreateMD5("Zoë 별"), Until::CreateMD5("Zo? ?"));
}

TEST_F(RequestTest, QueryValuesKeepTheirOrderAndTheDevicesCulture) {
  Settings::Current().culture = "de-DE";
  Settings::Current().serverRoot = "http://game.test/";
  // The German culture writes 1.1 with a comma and the date of ChecksumHour with dots. Add does
  // not escape again what is already escaped, and the slash at the end of the server root is not
  // doubled.
  EXPECT_EQ(Query("/P").Add("z", 1.1f).Add("y", true).Add("x", -3).Add("w", "1%2C%202").Url(),
            "http://game.test/api/P?z=1,1&y=True&x=-3&w=1%2C%202");
  EXPECT_EQ(ChecksumHour(), "01.03.2026 09");
}

TEST_F(RequestTest, TheFirstRequestOfARunRenewsEvenAStoredToken) {
  Preferences::SetString("accessToken", "yesterday's");
  probe.StartRoutine(probe.Register({.UserName = "a&b é", .Password = "\"", .Age = 9}));
  Run();

  const std::string id = Device::UniqueIdentifier();
  const auto sent = network.Sent();
  // Stops the test before the two entries are indexed if the login or the probe is missing.
  ASSERT_EQ(sent.size(), 2u);
  // The login's checksum covers the device id, the hour in the current culture, the game type and
  // the key. It goes out without an Authorization header.
  EXPECT_THAT(sent[0],
              testing::FieldsAre("POST",
                                 "http://game.test/api/Authenticate/CreatedUserGuest?deviceId=" + id +
                                     "&checksum=" + Until::CreateMD5(id + "|01/03/2026 09|1|KEY") +
                                     "&gameType=1&timeZone=0",
                                 "",
                                 ElementsAre(Pair("Content-Type", "application/json"),
                                             Pair("Platform", "Android"), Pair("Version", "1.0.0"))));
  // Fields that were not set are sent as empty strings, and the quote in the password is escaped
  // for JSON.
  EXPECT_THAT(
      sent[1],
      testing::FieldsAre(
          "POST", "http://game.test/api/Probe?name=a%26b%20%C3%A9&checksum=" + Until::CreateMD5("57|Won|KEY"),
          R"({"UserName":"a&b é","Password":"\"","Email":"","RefCode":"","deviceId":"","GenderType":"","Age":9})",
          ElementsAre(Pair("Content-Type", "application/json"), Pair("Authorization", "Bearer fresh"),
                      Pair("Platform", "Android"), Pair("Version", "1.0.0"), Pair("DeviceId", id))));
  EXPECT_EQ(Prefs().GetRefreshToken(), "spare");
}

TEST_F(RequestTest, GuestPlaySkipsTheTokenCheck) {
  probe.StartRoutine(probe.SignIn());
  Run();
  EXPECT_EQ(Logins(), 1u);
  // No token is stored, and none is fetched first: the single login goes out with an empty bearer
  // value.
  EXPECT_EQ(LastAuthorization(), "Bearer ");
}

TEST_F(RequestTest, TheTimeZoneIsWholeHoursWithinTwelve) {
  // TZ counts westwards.
  const std::pair<const char*, std::string> cases[] = {
      {"XXX-5:30", "5"}, {"XXX3:30", "-3"}, {"XXX-12:45", "0"}, {"XXX12", "-12"}};
  for (const auto& [zone, hours] : cases) {
    setenv("TZ", zone, 1);
    EXPECT_THAT(DeviceLoginQuery().Url(), testing::EndsWith("&timeZone=" + hours));
  }
}

// The first request renews and goes on as soon as the login is answered. The other seven wait out
// three seconds and then use the new token. Ask has already run for a while, so 1.9 more seconds
// end just short of that wait and 0.3 pass it.
TEST_F(RequestTest, RequestsOfOneFrameShareOneRenewalAfterThreeSeconds) {
  Ask(8);
  Run(1.9f);
  EXPECT_EQ(network.Sent("/Probe").size(), 1u);
  Run(0.3f);
  EXPECT_EQ(probe.replies, 8);
  EXPECT_EQ(Logins(), 1u);
}

// With the login held, the two waiting requests find no new token after their three seconds and
// send logins of their own, which makes three.
TEST_F(RequestTest, ASlowRenewalMakesEachWaitingRequestRenewForItself) {
  network.Hold(kLogin);
  Ask(3);
  Run(3);
  EXPECT_EQ(Logins(), 3u);
  ServeNormally();
  Run();
  EXPECT_EQ(probe.replies, 3);
}

TEST_F(RequestTest, ARefusedRenewalKeepsTheTokenHeldAndIsTriedAgainSecondsLater) {
  const std::pair<int, const char*> refusals[] = {
      {0, ""}, {500, ""}, {200, R"({"code":"ERROR","desc":"Try later","data":{"result":{}}})"}};
  for (const auto& [status, body] : refusals) {
    SCOPED_TRACE(status);
    Prefs().SaveAccessToken("held");
    // Moving the clock on makes a renewal due again, although the previous round ended with a
    // successful one.
    now += 601s;
    // Just one login is refused; the next meets the normal answer, which lets the end of each
    // round succeed.
    network.Script(
        kLogin,
        [=](const HttpRequest&) {
          return HttpResponse{status, body, "refused"};
        },
        1);
    // The network remembers the requests of earlier rounds, so the counts are compared as
    // differences.
    const std::size_t logins = Logins();
    const std::size_t asked = network.Sent("/Probe").size();
    Ask(2);
    // The second request waits for the renewal, and then goes on with the token held too.
    Run(2.5f);
    EXPECT_EQ(Logins(), logins + 1);
    EXPECT_EQ(network.Sent("/Probe").size(), asked + 2);
    EXPECT_EQ(LastAuthorization(), "Bearer held");
    EXPECT_EQ(Preferences::GetString("accessToken"), "held");
    // Lets the pause after a refusal pass; the next request then renews and stores the new token.
    Run();
    Ask();
    EXPECT_EQ(LastAuthorization(), "Bearer fresh");
    EXPECT_EQ(Preferences::GetString("accessToken"), "fresh");
  }
  // Three rounds of two requests and one more; a refused renewal fails none of them.
  EXPECT_EQ(probe.replies, 9);
}

// Unlike a refusal, this needs no pause: the second Ask follows directly and already renews.
TEST_F(RequestTest, AnUnreadableRenewalStoresNothingAndIsTriedAgainAtOnce) {
  Preferences::SetString("accessToken", "yesterday's");
  network.Answer(kLogin, "<html>", 1);
  Ask();
  EXPECT_EQ(LastAuthorization(), "Bearer yesterday's");
  Ask();
  EXPECT_EQ(LastAuthorization(), "Bearer fresh");
}

// Leaving the scene ends the routine that was waiting for the login, but the renewal still counts
// as under way. The new probe waits for it, has no token yet after 2.9 seconds, and then renews
// for itself.
TEST_F(RequestTest, ARenewalAbandonedWithItsSceneOnlyDelaysTheNext) {
  network.Hold(kLogin);
  Ask();
  Enter("Next");
  ServeNormally();
  Probe& next = Make<Probe>();
  next.StartRoutine(next.Ask());
  Run(2.9f);
  EXPECT_EQ(Prefs().GetAccessToken(), "");
  Run();
  EXPECT_EQ(next.replies, 1);
  EXPECT_EQ(LastAuthorization(), "Bearer fresh");
}

TEST_F(RequestTest, OfflineTheCheckerTellsThePlayerAndSparesTheToken) {
  ClaimStatusPopup& popup = MakePopup();
  auto& checker = Make<ChecksInternet>();
  checker.claimStatusPopup = popup;
  checker.localizeEvent = popup.localize;
  Preferences::SetString("accessToken", "yesterday's");
  runtime.Get<InputSystem>().internetReachable = false;
  Ask();
  EXPECT_EQ(Shown(popup), "No internet connection, please connect and try again!");
  EXPECT_EQ(probe.failures, 1);
  // The failed request neither renews nor clears the stored token.
  EXPECT_EQ(Prefs().GetAccessToken(), "yesterday's");
}

TEST_F(RequestTest, OfflineOnlyTheCheckerSpeaksButALineThatDropsOnTheWayIsToldAsTheNetwork) {
  ClaimStatusPopup& popup = MakePopup();
  auto& checker = Make<ChecksInternet>();
  checker.claimStatusPopup = popup;
  checker.localizeEvent = popup.localize;
  bool& online = runtime.Get<InputSystem>().internetReachable;
  const auto ask = [&] { probe.StartRoutine(probe.AskAndTell(popup)); };

  online = false;
  ask();
  Run();
  EXPECT_EQ(Shown(popup), "No internet connection, please connect and try again!");
  // Closing the popup shows whether the failed reply opened it as well: it stays empty, so the
  // checker's message was the only one.
  popup.ClosePopUp();
  Run();
  EXPECT_EQ(Shown(popup), "");

  online = true;
  // The request leaves while the line is up and is still unanswered when it drops, so the reply's
  // own check reports the failure.
  network.Hold("/Probe");
  ask();
  Run();
  online = false;
  Run();
  EXPECT_EQ(Shown(popup), kNetworkError);
}

}  // namespace
}  // namespace wyldra
