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

TEST_F(ServerHttp, IdleConnectionsHoldUpNeitherOthersNorTheStop) {
  std::vector<Client> clients;
  for (int i = 0; i < 100; ++i) clients.push_back(Guest());
  Stop();
  EXPECT_EQ(clients.front().Get("/UserInfor/UserInfor").status, 0);
}

}  // namespace
}  // namespace wyldra::server::test
