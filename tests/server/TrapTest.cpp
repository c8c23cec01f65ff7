/*
 * Follows traps from placement through waiting to the claim, with their costs, limits and odds.
 * Place and Claim build the request targets, and the JSON returned by a placement supplies the id
 * for its claim. Skip moves the server's clock past the waiting time, while chances and starting
 * balances are set in the world files before the server starts.
 */
#include "server/ServerFixture.h"

namespace wyldra::server::test {
namespace {

using ServerTrap = ServerFixture;

std::string Place(Client& client, const std::string& item, const std::string& position = "x=1&y=0&z=2") {
  return "/LogTrap/Trapping?itemUserId=" + client.StackId(item) + "&" + position;
}

std::string Claim(const Json& trap, const std::string& byDiamond) {
  return "/LogTrap/TrapClaimed?logTrapId=" + trap["id"].dump() + "&isClaimByDiamond=" + byDiamond;
}

TEST_F(ServerTrap, ATrapWaitsThroughARestartAndPaysOnce) {
  // Makes the win certain, since the checks below need a pet.
  ChangeWorld("items.json", "/3/trap/winPercent", 100);
  Client first = Guest();
  // Numbers may come with a decimal comma, a Unicode minus (%E2%88%92) and an exponent. The raw
  // plus in 1E+02 may be decoded as a space and must still give 100.
  const Json trap = first.Post(Place(first, "Traps", "x=1,5&y=%E2%88%922,5E-05&z=1E+02")).Data();
  EXPECT_THAT(trap, HasMembers(R"({"name": "Traps", "trapType": "Trap", "duration": 14400, "x": 1.5,
                                   "y": -2.5e-5, "z": 100, "createdDate": "2026-03-01T12:00:00Z"})"));
  EXPECT_EQ(first.Count("Traps"), 2);

  // Replaces the server, so the trap has to come back from the database. A new client follows
  // because the address may have changed.
  Start();
  Skip(4h - 1min);
  Client client = Guest();
  EXPECT_EQ(client.Get("/LogTrap/GetTrapList").Data(), Json::array({trap}));
  ExpectRefusals(client, {{Claim(trap, "False"), "not ready"}});
  Skip(1min);
  Client other = Guest("other");
  // The trap is ready by now, so the refusal is about its owner and not the time.
  ExpectRefusals(other, {{Claim(trap, "False"), "no such trap"}});

  const Json result = client.Post(Claim(trap, "False")).Data();
  EXPECT_EQ(result["logTrap"]["isWin"], "true");
  EXPECT_EQ(client.Pets().back()["classPets"], result["pet"]["name"]);
  EXPECT_EQ(client.Pets().back()["element"], result["pet"]["elementPets"]);
  EXPECT_EQ(client.Player()["numCrystals"], 20 + result["numberCrystal"].get<int>());
  ExpectRefusals(client, {{Claim(trap, "False"), "no such trap"}});
}

TEST_F(ServerTrap, DiamondsSkipTheWaitButAreNotTakenForAReadyTrap) {
  // Enough to skip one wait and no more, so the second early claim is refused.
  ChangeWorld("starter.json", "/diamonds", 10);
  Client client = Guest();
  const Json first = client.Post(Place(client, "Traps")).Data();
  const Json second = client.Post(Place(client, "Flash Traps")).Data();
  client.Post(Claim(first, "True")).Data();
  EXPECT_EQ(client.Player()["diamond"], 0);
  ExpectRefusals(client, {{Claim(second, "True"), "Not enough diamonds"}});
  Skip(5min);
  // The flash trap is ready after five minutes. Asking to pay with an empty purse succeeds because
  // nothing is charged.
  EXPECT_NO_THROW(client.Post(Claim(second, "True")).Data());
}

TEST_F(ServerTrap, ARefusedPlacementCostsNothing) {
  Client client = Guest();
  client.Post(Place(client, "Super Traps")).Data();
  ExpectRefusals(client, {{Place(client, "Super Traps"), "Not enough"},
                          {Place(client, "Apple"), "not a trap"},
                          {Place(client, "Traps", "x=1&y=1e300&z=1"), "y must"},
                          {Place(client, "Traps", "x=1&y=1"), "z is missing"}});
  // With the super trap this makes three waiting. One of the three starting traps is still in
  // stock, so the next refusal comes from the limit.
  for (int i = 0; i < 2; ++i) client.Post(Place(client, "Traps")).Data();
  ExpectRefusals(client, {{Place(client, "Traps"), "No more traps"}});
}

TEST_F(ServerTrap, TheOddsAreThoseOfTheDescriptions) {
  constexpr int kTries = 400;
  // A share of 20% tells a factor of three from a factor of one within few tries.
  ChangeWorld("rules.json", "/rarities/4/frequency", 24);
  Client client = Guest();
  Sql("UPDATE inventory SET quantity = 1000");
  // The item, its share of wins, and the share of legendary pets among those wins.
  const std::tuple<const char*, double, double> kinds[] = {
      {"Traps", 0.7, 0.2}, {"Super Traps", 0.7, 0.6}, {"Flash Traps", 0.5, 0.2}};
  for (const auto& [item, winShare, legendaryShare] : kinds) {
    const std::string place = Place(client, item);
    double wins = 0, legends = 0;
    for (int i = 0; i < kTries; ++i) {
      const Json trap = client.Post(place).Data();
      // Each trap is claimed before the next is placed, so the limit on waiting traps is not
      // reached.
      Skip(std::chrono::seconds{trap["duration"].get<int>()});
      // A hundred waits of four hours add up to 400 hours, so the token is renewed along the way.
      if (i % 100 == 0) client.SignIn();
      // Not const, so that looking up the rarity of a missing or null pet gives null after a loss.
      Json result = client.Post(Claim(trap, "False")).Data();
      wins += result["logTrap"]["isWin"] == "true";
      legends += result["pet"]["rarity"] == "Legendary";
    }
    // At 0.7 over 400 tries the standard deviation is about 0.023, so 0.08 allows some three and a
    // half of them.
    EXPECT_NEAR(wins / kTries, winShare, 0.08) << item;
    EXPECT_NEAR(legends / wins, legendaryShare, 0.1) << item;
  }
}

}  // namespace
}  // namespace wyldra::server::test
