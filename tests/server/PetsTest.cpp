/*
 * Plays a guest's pets over HTTP against a running server and checks replies, balances and stored
 * figures. The first Guest call starts the sandbox's server, so world files and the seed have to
 * be set before it, while Sql edits the database between requests to reach states that would take
 * long to play. Data throws on a refusal, so a bare Post with Data is itself a check.
 * ExpectRefusals also proves that refused requests left the account unchanged.
 */
#include <set>

#include "server/ServerFixture.h"

namespace wyldra::server::test {
namespace {

using ServerPets = ServerFixture;

// The stack is looked up again on each call, and without one its id is sent as null. Pet 1 is the
// starting pet of the first guest in a fresh database.
std::string Feed(Client& client, const std::string& item, const std::string& petId = "1") {
  return "/Pets/Feeding?petUserId=" + petId + "&itemUserId=" + client.StackId(item);
}

TEST_F(ServerPets, ACatchGivesTheOfferedPetAndItsBonusOnceAndOnlyToItsPlayer) {
  Client client = Guest();
  const Json wild = client.GenerateWildPet();
  // A second offer must not push out the first, which is the one caught below.
  client.GenerateWildPet();
  const Json before = client.Belongings();
  EXPECT_EQ(before["pets"].size(), 1);
  // Tried while the offer still stands, so the refusal comes from its belonging to another player
  // and not from an earlier catch.
  EXPECT_THAT(Guest("other").Catch(wild).Refusal(), HasSubstr("gone"));
  ExpectRefusals(client, {{"/Pets/CatchPet?checksum=0&petWaitingId=" + wild["id"].dump(), "checksum"},
                          {"/Pets/PetGenerate?checksum=0", "checksum"},
                          {"/Pets/TranferPet?petUserId=" + wild["id"].dump(), "do not have"}});

  const Json caught = client.Catch(wild).Data();
  // This repeat comes before the payment check, so a bonus paid twice would show there.
  EXPECT_THAT(client.Catch(wild).Refusal(), HasSubstr("gone"));
  ExpectPaid(before, client, caught["bonus"]);
  EXPECT_EQ(client.Pets().back(), caught["petUsers"]);
  EXPECT_EQ(caught["petUsers"]["classPets"], wild["name"]);
  for (const char* member : {"rarity", "element", "power", "speed", "health", "weight", "height"}) {
    EXPECT_EQ(caught["petUsers"].at(member), wild.at(member));
  }
}

TEST_F(ServerPets, TheWildHoldsEverySpeciesRarityAndElementWithFiguresInTheHundreds) {
  Client client = Guest();
  std::set<std::string> species, rarities, elements;
  // The sandbox's fixed seed gives the same 300 draws in each run, so the counts below cannot fail
  // by chance.
  for (int i = 0; i < 300; ++i) {
    const Json wild = client.GenerateWildPet();
    species.insert(wild["name"]);
    rarities.insert(wild["rarity"]);
    elements.insert(wild["element"]);
    for (const int figure : {wild["power"], wild["speed"]})
      EXPECT_TRUE(figure >= 200 && figure <= 960) << wild;
  }
  EXPECT_EQ(species.size(), 12);
  EXPECT_EQ(rarities.size(), 5);
  EXPECT_EQ(elements.size(), 5);
}

TEST_F(ServerPets, ASeedGivesTheSamePetsWhateverElseIsAsked) {
  const auto thirdPet = [](std::uint64_t seed, bool busy) {
    Sandbox sandbox;
    // The seed has to be in place before Guest, which starts the server with these options.
    sandbox.options.seed = seed;
    Client client = sandbox.Guest();
    Json pet;
    for (const char* other : {"a", "b", "c"}) {
      if (busy) {
        // Each round brings a new player with an offer of their own, which would shift the results
        // if players shared one random sequence.
        sandbox.Guest(other).GenerateWildPet();
        client.Redeem("DREAMTEAM");
      }
      pet = client.GenerateWildPet();
    }
    // Ids may depend on what other players were offered, so they stay out of the comparison.
    pet.erase("id");
    return pet;
  };
  EXPECT_EQ(thirdPet(7, false), thirdPet(7, true));
  EXPECT_NE(thirdPet(7, false), thirdPet(8, false));
}

TEST_F(ServerPets, RingsAndIncenseAreSpentButNeverBelowZero) {
  Client client = Guest();
  const std::string rings = "/Pets/UseRing?itemUserId=" + client.StackId("Ring") + "&quanlity=";
  const std::string incense = "/Pets/UseIncense?itemUserId=";
  // Using no rings is accepted even without a stack, whereas the same item 0 with a quantity of 1
  // is refused below.
  client.Post("/Pets/UseRing?quanlity=0&itemUserId=0").Data();
  client.Post(rings + "28").Data();
  EXPECT_EQ(client.Count("Ring"), 2);
  EXPECT_THAT(client.Post(incense + client.StackId("Super Incense")).Data(),
              HasMembers(R"({"durationForIncense": 3600, "itemTypeChild": "SuperIncense"})"));

  // Of 30 rings 28 are gone, so 3 is one more than the stack holds. The spent incense must still
  // be listed with its id for the "Not enough" case, as StackId would otherwise send null.
  ExpectRefusals(client, {{rings + "3", "Not enough"},
                          {rings + "-1", "quanlity"},
                          {"/Pets/UseRing?quanlity=1&itemUserId=0", "do not have"},
                          {"/Pets/UseRing?quanlity=1&itemUserId=" + client.StackId("Apple"), "not a ring"},
                          {incense + client.StackId("Super Incense"), "Not enough"},
                          {incense + client.StackId("Ring"), "not incense"},
                          {incense + Guest("other").StackId("Incense"), "do not have"}});
}

TEST_F(ServerPets, FoodAndToysChangeThePetByTheirListedEffects) {
  Client client = Guest();
  // Three points below the ceiling of 100, so that feeding runs into it.
  Sql("UPDATE pets SET health = 97");
  const Json before = client.Pets()[0];
  const Json food = client.Stack("Marmalade - pink");
  const Json toy = client.Stack("Baseball");
  EXPECT_EQ(client.Post(Feed(client, "Marmalade - pink")).Data()["isBonus"], false);
  // Playing takes the item's own id, unlike feeding, which takes the id of the player's stack.
  client.Post("/Pets/PlayPests?petId=1&itemId=" + toy["itemId"].dump()).Data();

  const Json after = client.Pets()[0];
  for (const char* member : {"power", "speed", "experience", "height", "weight"}) {
    EXPECT_EQ(after[member], before[member].get<int>() + food[member].get<int>() + toy[member].get<int>());
  }
  // Feeding first lifts health from 97 to the ceiling, and the toy's figure is then added to 100.
  // In the other order the sum could differ.
  EXPECT_EQ(after["health"], 100 + toy["health"].get<int>());
  EXPECT_EQ(client.Count("Marmalade - pink"), 1);
  EXPECT_EQ(client.Count("Baseball"), 1);

  ExpectRefusals(client, {{Feed(client, "Baseball"), "not food"},
                          {Feed(client, "Apple", Guest("other").Pets()[0]["id"].dump()), "do not have"},
                          {"/Pets/PlayPests?petId=1&itemId=" + food["itemId"].dump(), "not a toy"},
                          {"/Pets/PlayPests?petId=1&itemId=27", "Not enough of this item: Cactus"}});
}

TEST_F(ServerPets, GrowingPastAMilestonePaysABonusOnce) {
  Client client = Guest();
  // Just short of a milestone: the first milk crosses it and the second must not pay for it again.
  Sql("UPDATE pets SET growth = 95");
  const Json milestone = client.Post(Feed(client, "Milk")).Data();
  EXPECT_EQ(milestone["isBonus"], true);
  EXPECT_EQ(client.Post(Feed(client, "Milk")).Data()["isBonus"], false);
  EXPECT_EQ(client.Player()["gold"], 1000 + milestone["bonus"]["gold"].get<int>());
}

TEST_F(ServerPets, ALevelNeedsExperienceAndCrystalsAndBringsWhatWasPromised) {
  const std::string levelUp = "/PetUpGrade/PetsLevelUp?petId=1";
  Client client = Guest();
  ExpectRefusals(client, {{levelUp, "experience"}});
  for (int i = 0; i < 3; ++i) client.Post(Feed(client, "Apple")).Data();

  // The promised increases and costs are read before levelling, since the pet shows figures for
  // its next level afterwards.
  const Json before = client.Pets()[0];
  EXPECT_EQ(client.Post(levelUp).Data()["currentLevel"], 2);
  const Json after = client.Pets()[0];
  EXPECT_EQ(after["power"], before["power"].get<int>() + before["powerUp"].get<int>());
  EXPECT_EQ(after["speed"], before["speed"].get<int>() + before["speedUp"].get<int>());
  EXPECT_EQ(after["experience"], before["experience"].get<int>() - before["experienceUp"].get<int>());
  EXPECT_EQ(client.Player()["numCrystals"], 20 - before["crystalUp"].get<int>());

  // With experience in plenty, crystals are what is lacking. At level 20 the same experience
  // stays, so the refusal there is about the level.
  Sql("UPDATE pets SET level = 10, experience = 99999");
  ExpectRefusals(client, {{levelUp, "Crystal"}});
  Sql("UPDATE pets SET level = 20");
  ExpectRefusals(client, {{levelUp, "highest"}});
}

TEST_F(ServerPets, OnlyItsOwnerNamesOrTransfersAPet) {
  const std::string name = "/Pets/GiveNameForPet?petUserId=1&petName=";
  const std::string transfer = "/Pets/TranferPet?petUserId=1";
  Client client = Guest();
  Client other = Guest("other");
  ExpectRefusals(other, {{name + "Mine", "do not have"}, {transfer, "do not have"}});
  ExpectRefusals(client, {{name + "%20", "required"}});

  // The client sends targets unencoded, so the name is escaped by hand. It must come back with its
  // markup and quotes untouched.
  client.Post(name + "%3Cb%3E%22%EC%97%AC%EC%9A%B0%22%3D%3F").Data();
  EXPECT_EQ(client.Pets()[0]["name"], "<b>\"여우\"=?");

  const Json before = client.Belongings();
  // The transfer is an argument, so it is done before ExpectPaid reads the new balances.
  ExpectPaid(before, client, client.Post(transfer).Data()["bonus"]);
  EXPECT_EQ(client.Pets(), Json::array());
  ExpectRefusals(client, {{transfer, "do not have"}});
}

TEST_F(ServerPets, ANewGuestReachesTheBattleTutorialWithoutBuyingAnything) {
  // Nearly all pets now have the first rarity, so reaching level 5 below does not depend on lucky
  // catches.
  ChangeWorld("rules.json", "/rarities/0/frequency", 1'000'000);  // the poorest luck
  Client client = Guest();
  for (int i = 0; i < 4; ++i) client.Catch(client.GenerateWildPet()).Data();
  client.Post(Feed(client, "Apple")).Data();
  client.Post("/LogTrap/Trapping?x=0&y=0&z=0&itemUserId=" + client.StackId("Traps")).Data();
  EXPECT_EQ(client.Get("/UserInfor/UserLevelUp").Data()["currentLevel"], 5);
}

}  // namespace
}  // namespace wyldra::server::test
