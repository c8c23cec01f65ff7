/*
 * Checks battles from creation to payment through the server's requests. A test builds a creation
 * request, takes the battle id from the answer, and signs that id with the outcome and the
 * player's id to report the result. The tests run as the fixture's guest, who has redeemed a gift
 * code for pets.
 */
#include "server/ServerFixture.h"

namespace wyldra::server::test {
namespace {

class ServerBattle : public ServerFixture {
 protected:
  // Members are initialised before this body runs, so the guest is already signed in when the code
  // is redeemed, although it is declared last.
  ServerBattle() { client.Redeem("DREAMTEAM").Data(); }

  static std::string Creation(const std::string& team = "3%2C%201%2C%202",
                              const std::string& type = "PowerBattle", int difficulty = 2, int streak = 0) {
    return "/Battle/CreateBattle?petUserIdList=" + team + "&battleType=" + type +
           "&levelOfDifficult=" + std::to_string(difficulty) +
           "&continuousWinBattle=" + std::to_string(streak);
  }

  std::string Begin(const std::string& creation = Creation()) {
    return client.Post(creation).Data()["battleInfor"]["id"].dump();
  }

  // Only the battle, the status and the reporting player are signed. The defaults give one health
  // with a decimal comma and one with a point, and the server has to accept both.
  static std::string Report(const Client& from, const std::string& battle, const std::string& status,
                            const std::string& quit = "False", const std::string& health = "145,5") {
    return "/Battle/SaveResultBattle?battleId=" + battle + "&battleStatus=" + status + "&isOutGame=" + quit +
           "&checksum=" + from.Sign(battle + "|" + status + "|" + from.id) +
           "&modeBattle=0&sumHealthPetUser=" + health + "&sumHealthPetCompetitor=-3.25";
  }

  Client client = Guest();
};

TEST_F(ServerBattle, OpponentsFollowTheTeamTheDifficultyAndTheStreak) {
  const Json pets = client.Pets();
  // Difficulty 1 gives 80 percent of the player's power and 3 gives 110. A streak of 2 adds 4
  // points, while 500 stops at 120.
  const std::tuple<int, int, int> cases[] = {{1, 0, 80}, {3, 0, 110}, {3, 2, 114}, {3, 500, 120}};
  for (const auto& [difficulty, streak, percent] : cases) {
    const Json battle = client.Post(Creation("3%2C%201%2C%202", "SpeedBattle", difficulty, streak)).Data();
    EXPECT_EQ(battle["petUserList"], Json({pets[2], pets[0], pets[1]}));
    EXPECT_NE(battle["competitor"].at("userName"), "");
    ASSERT_EQ(battle["petCompetitorList"].size(), 3);
    for (int i = 0; i < 3; ++i) {
      // Whole-number division rounds down: a pet of power 57 at 110 percent meets one of 62, not
      // 62.7.
      EXPECT_EQ(battle["petCompetitorList"][i]["power"],
                battle["petUserList"][i]["power"].get<int>() * percent / 100);
    }
  }
}

TEST_F(ServerBattle, ATeamIsThreeDifferentPetsOfThePlayer) {
  ExpectRefusals(client, {{Creation("1,2"), "three"},
                          {Creation("1,2,3,4"), "three"},
                          {Creation("1,2,2"), "once"},
                          {Creation("1,2," + Guest("other").Pets()[0]["id"].dump()), "do not have"},
                          {Creation("1,,x"), "petUserIdList"},
                          {Creation("1,2,3", "BattlePower"), "battleType"},
                          {Creation("1,2,3", "PowerBattle", 4), "levelOfDifficult"}});
}

TEST_F(ServerBattle, AWinPaysThePlayerAndTheRemainingTeamOnce) {
  const std::string battle = Begin();
  client.Post("/Pets/TranferPet?petUserId=1").Data();
  Client other = Guest("other");
  // Signed correctly by the other player, so it is refused only because the battle is not theirs.
  ExpectRefusals(other, {{Report(other, battle, "Won"), "No such battle"}});
  ExpectRefusals(client, {{Report(other, battle, "Won"), "checksum"},
                          {Report(client, battle, "Draw"), "battleStatus"},
                          {Report(client, battle, "Won", "True"), "left"},
                          {Report(client, battle, "Won", "maybe"), "isOutGame"},
                          {Report(client, battle, "Won", "False", "NaN"), "sumHealthPetUser"}});

  const Json before = client.Belongings();
  const Json reward = client.Post(Report(client, battle, "Won")).Data();
  EXPECT_GT(reward["gold"], 0);
  ExpectPaid(before, client, reward);
  // Pet 1 left the team of 3, 1 and 2 after the battle began, so the list now opens with pets 2
  // and 3, and pets[2] did not fight.
  const Json pets = client.Pets();
  EXPECT_EQ(pets[0]["experience"], 45);
  EXPECT_EQ(pets[1]["experience"], reward["experienceForPet"]);
  EXPECT_EQ(pets[2]["experience"], 0);
  ExpectRefusals(client, {{Report(client, battle, "Won"), "No such battle"}});
}

TEST_F(ServerBattle, TotalsCountFinishedBattlesAndAQuitPaysNothing) {
  EXPECT_EQ(client.Post(Report(client, Begin(), "Lost", "True")).Data()["gold"], 0);
  EXPECT_GT(client.Post(Report(client, Begin(), "Lost")).Data()["gold"], 0);
  client.Post(Report(client, Begin(Creation("1,2,3", "SpeedBattle")), "Won")).Data();
  // Begun but never reported, so the totals leave it out; the quit above still counts as a
  // finished power battle.
  Begin();
  EXPECT_THAT(client.Post("/Battle/GetBattleSumary").Data(),
              HasMembers(R"({"totalPowerBattle": 2, "totalPowerBattleWin": 0,
                             "totalSpeedBattle": 1, "totalSpeedBattleWin": 1})"));
}

}  // namespace
}  // namespace wyldra::server::test
