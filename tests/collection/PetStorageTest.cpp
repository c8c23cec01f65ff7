/*
 * Covers the pet storage list as a searchable collection and as the picker for a battle team.
 * Tests edit the owned pets before opening the storage, then read back the rows on show. In the
 * battle scene the same list shares its state with petHolderId: a pet picked for the team leaves
 * the list, and comes back when it is released.
 */
#include "battle/panels/BattleSceneManager.h"
#include "collection/CollectionFixture.h"
#include "collection/PetButtonController.h"
#include "collection/PetStorageManager.h"

namespace wyldra::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PetStorageTest : public CollectionFixture {
 protected:
  auto Rows() { return RowsIn<PetButtonController>(player.Find<PetStorageManager>().petContent); }

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& row : Rows()) names.push_back(row->petName->text);
    return names;
  }

  std::vector<std::string> Search(const char* text) {
    player.Fill("nameSearch", text);
    return Names();
  }
};

TEST_F(PetStorageTest, SearchFindsAnyPartOfANameInAnyCase) {
  // Searching these in the other case needs case folding beyond ASCII, for Latin with marks and
  // for Cyrillic.
  Owned()[0].name = "ÄPFELCHEN";
  Owned()[1].name = "Большой 코끼리";
  OpenStorage(player);
  EXPECT_THAT(Search("äpf"), ElementsAre("ÄPFELCHEN"));
  EXPECT_THAT(Search("ОЛЬШ"), ElementsAre("Большой 코끼리"));
  EXPECT_THAT(Search("rA"), ElementsAre("Raccoon", "Dragon"));
  // The text is taken literally; as a pattern it would match every name.
  EXPECT_THAT(Search(".*"), IsEmpty());
  EXPECT_TRUE(player.Sees("No pets found"));
  EXPECT_THAT(Search(""), SizeIs(4));
  CloseStorage(player);
  EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(PetStorageTest, OnlySearchResultsColourTheLevel) {
  // The levels sit on the edges of the colour bands: in a search 9 is white, 10 blue, 49 red, and
  // 50 has the usual colour again. The shared name lets one search return all four in order.
  const int levels[] = {9, 10, 49, 50};
  for (int pet = 0; pet < 4; ++pet) {
    Owned()[pet].level = levels[pet];
    Owned()[pet].name = "Twin";
  }
  OpenStorage(player);
  const Color usual = Rows()[0]->petLevel->color;
  // Level 49 would be red in a search, so this shows that the plain list ignores the level.
  EXPECT_EQ(Rows()[2]->petLevel->color, usual);
  Search("twin");
  std::vector<Color> colors;
  for (const auto& row : Rows()) colors.push_back(row->petLevel->color);
  EXPECT_THAT(colors, ElementsAre(Color::Hex(0xffffff), Color::Hex(0x0000ff), Color::Hex(0xff0000), usual));
}

TEST_F(PetStorageTest, ATeamHoldsThreeDifferentPetsEvenAcrossSearches) {
  player.Tap("GoToBattleScene");
  player.WaitForScene("BattleScene");
  player.Wait(1);
  BattleSceneManager& battle = player.Find<BattleSceneManager>();
  battle.CloseChooseBattlePanel();
  player.Wait(1);

  player.Tap("Dragon");
  // Dragon also contains "ra" but is in the team, so the search leaves it out until it is
  // released.
  EXPECT_THAT(Search("ra"), ElementsAre("Raccoon"));
  player.Tap("DestroyPetHolder");
  EXPECT_THAT(Names(), ElementsAre("Raccoon", "Dragon"));

  Search("");
  // Four picks for three places: the last must change nothing, which leaves Dragon in the list.
  for (int pick = 0; pick < 4; ++pick) player.Tap("SelectBattlePet");
  EXPECT_THAT(battle.petHolderId, ElementsAre(Owned()[0].id, Owned()[1].id, Owned()[2].id));
  EXPECT_THAT(Names(), ElementsAre("Dragon"));

  player.Find<PetStorageManager>().RefreshBattlePet();
  EXPECT_THAT(Names(), SizeIs(4));
  player.Tap("SelectBattlePet");
  EXPECT_THAT(battle.petHolderId, SizeIs(1));

  // The position is saved first, as the row cannot be looked up once the storage is closed. A
  // touch there must not pick a pet again.
  const Vec2 row = player.Where("SelectBattlePet").front().point;
  player.Find<PetStorageManager>().ClosePetStorageCanvas();
  player.Touch(row);
  EXPECT_THAT(battle.petHolderId, IsEmpty());
  EXPECT_THAT(player.Where("DestroyPetHolder"), IsEmpty());
}

}  // namespace

}  // namespace wyldra::test
