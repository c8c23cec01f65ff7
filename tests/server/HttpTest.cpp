#include "server/ServerFixture.h"

namespace wyldra::server::test {
namespace {

using ServerHttp = ServerFixture;

TEST_F(ServerHttp, AMissingOrFalseTokenIsUnauthorized) {
  Client client = Guest();
  for (const std::string& token : {std::string(), client.token + "x", std::string(4000, 'A')}) {
    client.token = token;
    EXPECT_EQ(client.Get("/Shop/GetItemList").status, 401);
    EXPECT_EQ(client.Post("/Authenticate/RegisterOnTheApp", "{}").status, 401);
  }
}

TEST_F(ServerHttp, PicturePathsCannotLeaveTheirFolder) {
  std::filesystem::copy(options.worldDir / "pictures/meadow-festival.png", options.worldDir / "outside.png");
  Client client = Connect();
  for (const std::string& path : std::vector<std::string>{
           "/outside.png", "/pictures/../outside.png", "/pictures/%2E%2E%2Foutside.png",
           "/pictures/" + (options.worldDir / "outside.png").string(), "/pictures/../gift-codes.json%00.png",
           "/gift-codes.json", "/pictures/", "/pictures/missing.png"}) {
    EXPECT_EQ(client.Send("GET", path).status, 404) << path;
  }
}

TEST_F(ServerHttp, StrayAndOversizedRequestsAreTurnedAway) {
  Client client = Guest();
  const Json before = client.Belongings();
  EXPECT_EQ(client.Get("/AttendanceRewards/Claim").status, 405);
  EXPECT_EQ(client.Get("/" + std::string(8000, 'x')).status, 404);
  EXPECT_EQ(client.Post("/AttendanceRewards/Claim", std::string(1 << 20, 'x')).status, 413);
  EXPECT_EQ(Guest().Get("/" + std::string(100'000, 'x')).status, 414);
  EXPECT_EQ(Guest().Get("/" + std::string(4 << 20, 'x')).status, 0);
  EXPECT_EQ(Guest().Belongings(), before);
}

TEST_F(ServerHttp, AFailureInsideARequestUndoesIt) {
  Client client = Guest();
  const Json before = client.Belongings();
  Sql("CREATE TRIGGER fail BEFORE UPDATE ON inventory BEGIN SELECT RAISE(ABORT, 'planned failure'); END");
  EXPECT_EQ(client.Get("/Shop/BuyItem?itemId=1").status, 500);
  EXPECT_EQ(client.Belongings(), before);
}

TEST_F(ServerHttp, EveryEndpointAnswersAnyValueWithAReasonAndNeverFails) {
  const std::pair<const char*, const char*> endpoints[] = {
      {"POST", "/Authenticate/CreatedUserGuest"}, {"POST", "/Authenticate/RegisterOnTheApp"},
      {"POST", "/Authenticate/UpdateProfile"},    {"PUT", "/UserInfor/UpdateUserName"},
      {"GET", "/UserInfor/UserInfor"},            {"GET", "/UserInfor/UserLevelUp"},
      {"POST", "/UserInfor/BonusRef"},            {"GET", "/UserInfor/LoginCount"},
      {"POST", "/Game/StartGame"},                {"POST", "/Pets/PetGenerate"},
      {"POST", "/Pets/CatchPet"},                 {"POST", "/Pets/UseIncense"},
      {"POST", "/Pets/UseRing"},                  {"GET", "/Pets/GetListPetOfUser"},
      {"POST", "/Pets/GiveNameForPet"},           {"POST", "/Pets/TranferPet"},
      {"POST", "/PetUpGrade/PetsLevelUp"},        {"POST", "/Pets/Feeding"},
      {"POST", "/Pets/PlayPests"},                {"GET", "/Inventory/GetItemList"},
      {"POST", "/Battle/CreateBattle"},           {"POST", "/Battle/SaveResultBattle"},
      {"POST", "/Battle/GetBattleSumary"},        {"POST", "/LogTrap/Trapping"},
      {"GET", "/LogTrap/GetTrapList"},            {"POST", "/LogTrap/TrapClaimed"},
      {"GET", "/Shop/GetItemList"},               {"GET", "/Shop/BuyItem"},
      {"GET", "/Shop/GetPackageCoinList"},        {"GET", "/Shop/BuyCoin"},
      {"POST", "/BonusAds/BonusAds"},             {"GET", "/AttendanceRewards/GetList"},
      {"POST", "/AttendanceRewards/GetLogReward"}, {"POST", "/AttendanceRewards/Claim"},
      {"GET", "/Event/GetListEventToday"},        {"POST", "/GiftCode/RetrieveGiftCode"},
      {"GET", "/Achievement/GetAchievementUserList"}};
  const char* keys[] = {"actionType", "age", "battleId", "battleStatus", "battleType", "checkSum", "checksum",
                        "code", "coinId", "continuousWinBattle", "date", "deviceId", "email", "fullName",
                        "gameType", "gender", "isClaimByDiamond", "isOutGame", "itemId", "itemUserId",
                        "levelOfDifficult", "logTrapId", "modeBattle", "numberPetCaught", "numberStep",
                        "petId", "petName", "petUserId", "petUserIdList", "petWaitingId", "quanlity",
                        "refCode", "sumHealthPetCompetitor", "sumHealthPetUser", "timeZone",
                        "transactionId", "userName", "version", "x", "y", "z"};
  const std::string values[] = {"", "-1", "%2B-1", "2147483648", "-9223372036854775809", "99999999999999999999",
                                "1e999", "NaN", "0x10", "1%2C%2C2", "%00", "%FF%FE", "%C3%28", "%27%3B--",
                                "True%00", "..%2F..%2Fserver.sqlite", std::string(150, '7')};
  Client client = Guest();
  for (const std::string& value : values) {
    std::string query;
    for (const char* key : keys) query += (query.empty() ? "?" : "&") + std::string(key) + "=" + value;
    for (const auto& [verb, path] : endpoints) {
      SCOPED_TRACE(std::string(verb) + " " + path + " with " + value.substr(0, 20));
      const Reply reply = client.Send(verb, "/api" + std::string(path) + query, std::string_view(verb) == "GET" ? "" : value);
      ASSERT_EQ(reply.status, 200);
      const Json envelope = Json::parse(reply.body);
      EXPECT_TRUE(envelope["code"] == "OK" || envelope["desc"] != "") << reply.body;
    }
  }
  EXPECT_NO_THROW(client.Player());
}

TEST_F(ServerHttp, IdleConnectionsHoldUpNeitherOthersNorTheStop) {
  std::vector<Client> clients;
  for (int i = 0; i < 100; ++i) clients.push_back(Guest());
  Stop();
  EXPECT_EQ(clients.front().Get("/UserInfor/UserInfor").status, 0);
}

}  // namespace
}  // namespace wyldra::server::test
