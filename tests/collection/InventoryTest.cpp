/*
 * Runs the bag against a scripted item list and checks which items each tab shows and what an
 * item's popup says. The list is answered before the bag is first opened, and the tests then tap
 * tabs and items as a player would.
 */
#include "collection/CollectionFixture.h"
#include "collection/inventory/ItemButtonController.h"
#include "collection/inventory/ItemInformationManager.h"
#include "collection/inventory/ShowItemByType.h"
#include "core/Texts.h"
#include "platform/text/Localization.h"

namespace wyldra::test {

namespace {

using testing::ElementsAre;

class InventoryTest : public CollectionFixture {
 protected:
  InventoryTest() {
    // The entries are chosen for their edges. Apple has a quality of 0 and must appear in no tab.
    // Relic's type is "food" in lower case and must not pass for "Food". Tonic mixes a negative
    // and a positive effect.
    player.Network().Answer("GetItemList", R"({"code":"OK","data":[
      {"id":1,"name":"Tonic","itemType":"Food","quality":2,"speed":-3,"height":4,"description":"Fizzy."},
      {"id":2,"name":"Apple","itemType":"Food","quality":0},
      {"id":3,"name":"Incense","itemType":"CatchPets","quality":1,"description":"Attract more Pets."},
      {"id":4,"name":"Relic","itemType":"food","quality":1},
      {"id":5,"name":"Crystal","itemType":"Other","quality":9}]})");
  }

  std::vector<std::string> Tab(const char* name) {
    player.Tap(name);
    std::vector<std::string> names;
    for (const auto& row : RowsIn<ItemButtonController>(player.Find<ShowItemByType>().itemContent)) {
      names.push_back(row->name->text);
    }
    return names;
  }

  void CloseItem() {
    player.Tap("CloseItemInformationPopUp");
    player.Wait(0.7f);
  }
};

TEST_F(InventoryTest, TabsListWhatIsOwnedOfExactlyTheirType) {
  // The first request fails, so the bag must stay shut. Opening it again asks anew and gets the
  // list.
  player.Network().Fail("GetItemList", 0, 1);
  OpenBag(player);
  ExpectMessage(kNetworkError);
  EXPECT_FALSE(player.CanTap("ShowAll"));

  OpenBag(player);
  EXPECT_THAT(Tab("ShowFood"), ElementsAre("Tonic"));
  EXPECT_THAT(Tab("ShowPlay"), ElementsAre());
  // This tab holds the items of type CatchPets, despite its name.
  EXPECT_THAT(Tab("ShowLearn"), ElementsAre("Incense"));
  EXPECT_THAT(Tab("ShowOther"), ElementsAre("Crystal"));
  // Relic appears here alone, since its type matches none of the other tabs exactly.
  EXPECT_THAT(Tab("ShowAll"), ElementsAre("Tonic", "Incense", "Relic", "Crystal"));
}

TEST_F(InventoryTest, ThePopupShowsAnItemsOwnEffectsAndDescription) {
  OpenBag(player);
  OpenItem(player, "Incense");
  EXPECT_TRUE(player.Sees("Attract more Pets."));
  CloseItem();

  OpenItem(player, "Tonic");
  // A language change refreshes localised labels, and the item's own texts must survive it.
  Localization::Changed().Raise();
  // A gain gets a plus sign and its unit, while a loss keeps the minus of its number.
  EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"Fizzy.", "-3", "+4 mm", "IQ"}));
  EXPECT_FALSE(player.Sees("gram"));
  CloseItem();

  OpenItem(player, "Relic");
  // Relic came without a description or effects, so the label is switched off and no speed row is
  // left over from Tonic.
  EXPECT_FALSE(player.Find<ItemInformationManager>().descriptionText->IsActive());
  EXPECT_FALSE(player.Sees("Speed"));
}

}  // namespace

}  // namespace wyldra::test
