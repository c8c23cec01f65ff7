/*
 * Drives a running server as a game client would and checks the life of an account: signing in by
 * device, registering, referring, editing the profile, levelling up and reporting visits. The
 * helpers at the top build requests whose checksum covers chosen values, so a test can sign one
 * thing and send another. A test typically takes a snapshot of the player, sends requests and
 * compares a later snapshot with it. World files and options are changed before the first client
 * is made.
 */
#include <fstream>

#include "server/ServerFixture.h"

namespace wyldra::server::test {
namespace {

using ServerAccount = ServerFixture;

// The hour travels only inside the signature and not as a parameter, so the server has to find a
// matching hour by itself.
Reply SignInAt(Client& client, const std::string& hour) {
  return client.Post("/Authenticate/CreatedUserGuest?deviceId=device&gameType=1&timeZone=0&checksum=" +
                     client.Sign("device|" + hour + "|1"));
}

/// `signedName` is the user name as a client hashes it.
Reply Register(Client& client, Json changes, const std::string& signedName = "") {
  Json form{{"UserName", "Robin"}, {"Password", "hunter2-secret"}, {"Email", ""},
            {"RefCode", ""},       {"deviceId", client.deviceId},  {"GenderType", "Male"}};
  form.update(changes);
  // Read after the merge, so the checksum covers the name that is really sent. A UserName that is
  // not a string would throw here unless signedName is given.
  const std::string name = signedName.empty() ? form["UserName"].get<std::string>() : signedName;
  return client.Post(
      "/Authenticate/RegisterOnTheApp?checksum=" + client.Sign(name + "|" + client.Now("%d/%m/%Y %H")),
      form.dump());
}

// The pet count of 2 stands both in the query and in the signed text, and the two must change
// together. The version is not signed.
std::string StartGame(const Client& client, const std::string& version, const std::string& steps) {
  return "/Game/StartGame?version=" + version + "&numberStep=" + steps +
         "&numberPetCaught=2&checksum=" + client.Sign(steps + "|2|" + client.id);
}

TEST_F(ServerAccount, ADeviceKeepsItsAccountAndEveryTokenUntilItExpires) {
  Client first = Guest();
  const Json belongings = first.Belongings();
  Skip(24h);
  EXPECT_EQ(Guest().Belongings(), belongings);
  EXPECT_EQ(first.Belongings(), belongings);
  EXPECT_NE(Guest("other").id, first.id);

  Skip(29 * 24h);
  EXPECT_EQ(first.Get("/UserInfor/UserInfor").status, 401);
}

TEST_F(ServerAccount, TheSignedHourMayBeInAnyCultureAndOneHourOff) {
  Client client = Connect();
  // The clock stands at 12 on 1 March 2026, so 11, 12 and 13 match however the date is written,
  // while 10 and 14 are two hours off.
  for (const char* hour :
       {"01/03/2026 12", "01.03.2026 11", "01-03-2026 13", "01. 03. 2026 12", "01?/03?/2026 12"}) {
    EXPECT_NO_THROW(SignInAt(client, hour).Data()) << hour;
  }
  for (const char* hour : {"01/03/2026 10", "01/03/2026 14", "02/03/2026 12"}) {
    EXPECT_EQ(SignInAt(client, hour).Refusal(), "Wrong checksum") << hour;
  }
}

TEST_F(ServerAccount, RegistrationUpgradesTheGuestAndMayBeRepeated) {
  Client client = Guest();
  client.Redeem("WELCOME").Data();
  Json expected = client.Belongings();
  expected["player"].update({{"userName", "로빈"}, {"age", 1}});

  const Json form{{"UserName", "로빈"}, {"Age", 1}};
  // The name has two Hangul syllables and is signed as two question marks. The new token replaces
  // the guest's for the reads below.
  client.token = Register(client, form, "??").Data()["accessToken"];
  EXPECT_EQ(client.Belongings(), expected);
  EXPECT_EQ(Guest().id, client.id);

  // Repeating the same form with the same password succeeds, while another password for the
  // registered account is refused.
  EXPECT_NO_THROW(Register(client, form, "??").Data());
  EXPECT_THAT(Register(client, {{"UserName", "로빈"}, {"Password", "another"}}, "??").Refusal(),
              HasSubstr("already"));
}

TEST_F(ServerAccount, ARefusedRegistrationChangesNothing) {
  Client other = Guest("other");
  Register(other, {{"UserName", "Taken"}}).Data();
  Client client = Guest();
  const Json before = client.Belongings();

  // Each entry changes one field and names a word of the expected refusal. TAKEN against the
  // registered Taken shows that names are compared without regard to case.
  const std::pair<Json, const char*> cases[] = {{{{"UserName", "TAKEN"}}, "taken"},
                                                {{{"UserName", " "}}, "user name"},
                                                {{{"Password", "short"}}, "password"},
                                                {{{"Password", 123456}}, "Password"},
                                                {{{"Age", -1}}, "Age"},
                                                {{{"deviceId", "other"}}, "device"}};
  for (const auto& [changes, reason] : cases)
    EXPECT_THAT(Register(client, changes).Refusal(), HasSubstr(reason));
  EXPECT_EQ(Register(client, Json::object(), "Somebody").Refusal(), "Wrong checksum");
  EXPECT_THAT(client.Post("/Authenticate/RegisterOnTheApp", "[[[").Refusal(), HasSubstr("JSON"));
  EXPECT_EQ(client.Belongings(), before);
}

TEST_F(ServerAccount, SecretsAreNeitherReturnedNorStoredInTheClear) {
  Client client = Guest();
  const Reply reply = Register(client, Json::object());
  Stop();

  std::stringstream stored;
  stored << std::ifstream(options.dataDir / "server.sqlite").rdbuf();
  const auto holds = [&](const std::string& text) {
    return stored.view().find(text) != std::string_view::npos;
  };
  // This match proves that the file was found and read; without it the two negative checks below
  // would also pass on an empty file.
  EXPECT_TRUE(holds("$argon2id$"));
  EXPECT_FALSE(holds("hunter2"));
  EXPECT_FALSE(holds(client.token));
  EXPECT_THAT(reply.body, Not(testing::AnyOf(HasSubstr("hunter2"), HasSubstr("argon"))));
}

TEST_F(ServerAccount, AReferralPaysBothPlayersOnce) {
  Client referrer = Guest("referrer");
  Client client = Guest();
  const Json referrerBefore = referrer.Player();
  const std::string claim = "/UserInfor/BonusRef?refCode=";
  const std::string code = referrerBefore["refCode"];
  ExpectRefusals(client,
                 {{claim, "does not exist"}, {claim + client.Player()["refCode"].get<std::string>(), "own"}});

  const Json before = client.Belongings();
  ExpectPaid(before, client, client.Post(claim + code).Data());
  ExpectRefusals(client, {{claim + code, "already"}});
  // Checked after the refused second claim, so 10 diamonds here also mean that the referrer was
  // not paid twice.
  EXPECT_EQ(referrer.Player()["diamond"], referrerBefore["diamond"].get<int>() + 10);
}

TEST_F(ServerAccount, ProfileTextsAreKeptAsTypedAndOmittedOnesStay) {
  Client client = Guest();
  const std::string update = "/Authenticate/UpdateProfile";
  client.Post(update + "?fullName=A%26B%20%27%3B--%25%2B&email=&age=31&gender=Female").Data();
  client.Post(update + "?email=a%40b.example").Data();
  client.Send("PUT", "/api/UserInfor/UpdateUserName?userName=%EB%A1%9C%EB%B9%88").Data();
  EXPECT_THAT(client.Player(), HasMembers(R"({"fullName": "A&B ';--%+", "email": "a@b.example", "age": 31,
                                              "genderType": "Female", "userName": "로빈"})"));

  ExpectRefusals(client, {{update, "Give"},
                          {update + "?fullName=x&age=-1", "age"},
                          {update + "?fullName=%FF", "plain text"},
                          {update + "?fullName=a%00b", "plain text"},
                          {update + "?email=" + std::string(256, 'x'), "longer"}});
  Client other = Guest("other");
  ExpectRefusals(other, {{"/UserInfor/UpdateUserName?userName=%EB%A1%9C%EB%B9%88", "taken"}}, "PUT");
}

TEST_F(ServerAccount, OneLevelUpPaysEveryLevelThatIsDueAndStopsAtTheTop) {
  // Starting at 310, level 1 costs 100 and level 2 costs 200, which leaves 10 at level 3, where
  // 300 are needed next. One call makes both steps.
  ChangeWorld("rules.json", "/players/experience", {100, 200, 300});
  ChangeWorld("starter.json", "/experience", 310);
  Client client = Guest();
  EXPECT_THAT(client.Get("/UserInfor/UserLevelUp").Data()["bonus"], HasMembers(R"({"gold": 300})"));
  EXPECT_THAT(client.Player(),
              HasMembers(R"({"level": 3, "experience": 10, "experienceLevelUp": 300, "gold": 1300})"));
  ExpectRefusals(client, {{"/UserInfor/UserLevelUp", "No new level"}}, "GET");

  // From level 3 only the 300 step is left. Plain subtraction would leave 4700, yet at the top the
  // experience has to end below experienceLevelUp.
  Sql("UPDATE players SET experience = 5000");
  EXPECT_EQ(client.Get("/UserInfor/UserLevelUp").Data()["currentLevel"], 4);
  EXPECT_LT(client.Player()["experience"], client.Player()["experienceLevelUp"]);
}

TEST_F(ServerAccount, TheStartReportAddsUpAndTellsOfMaintenanceAndUpdates) {
  options.maintenance = true;
  options.maintenanceEnd = "2026-03-01T18:00:00Z";
  options.minimumVersion = "1.9.0";
  Client client = Guest();
  EXPECT_THAT(
      client.Post(StartGame(client, "1.0.0", "40")).Data(),
      HasMembers(R"({"isMushUpdate": true, "isMaintaining": true, "maintainTime": "2026-03-01T18:00:00Z"})"));
  // 1.9 counts as 1.9.0, and 1.10.0 is newer than 1.9.0 because the parts compare as numbers; as
  // text it would sort before.
  EXPECT_EQ(client.Post(StartGame(client, "1.9", "0")).Data()["isMushUpdate"], false);
  EXPECT_EQ(client.Post(StartGame(client, "1.10.0", "2")).Data()["isMushUpdate"], false);
  EXPECT_THAT(client.Player(), HasMembers(R"({"totalStep": 42, "totalPetCaught": 6})"));

  ExpectRefusals(client, {{StartGame(client, "1.0.0", "-5"), "numberStep"},
                          {StartGame(client, "1.0.0", "99999999999999999999"), "numberStep"},
                          {StartGame(client, "new", "1"), "version"},
                          {StartGame(client, "1.0.0", "1") + "0", "checksum"}});
}

TEST_F(ServerAccount, EachDayOfVisitsCountsOnceEvenAcrossMidnight) {
  Client client = Guest();
  const auto visit = [&](const std::string& date) {
    return client.Get("/UserInfor/LoginCount?date=" + date +
                      "&deviceId=device&checkSum=" + client.Sign(date + "|device|" + client.id));
  };
  EXPECT_EQ(visit("20260301").Data(), 1);
  EXPECT_THAT(visit("20260302").Refusal(), HasSubstr("today"));
  // The clock starts at noon, so this lands just after midnight. The visit of the day before is
  // then still accepted without raising the count, and the new day brings it to 2.
  Skip(12h + 1min);
  EXPECT_EQ(visit("20260301").Data(), 1);
  EXPECT_EQ(visit("20260302").Data(), 2);
}

}  // namespace
}  // namespace wyldra::server::test
