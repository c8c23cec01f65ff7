/*
 * Walks through the item shop and the coin shop as a guest, with the server's own offers or with
 * scripted ones. Scripted and held replies are set up before signing in, so that the first request
 * for a list already meets them. The tests then open a shop from the hub and compare the buttons,
 * texts and recorded requests with the offers.
 */
#include "core/Texts.h"
#include "core/SceneNames.h"
#include "core/player/GlobalControl.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/GridLayout.h"
#include "shop/coins/GoldButtonController.h"
#include "shop/coins/IAPManager.h"
#include "shop/items/ShopItemButtonController.h"
#include "shop/items/ShopItemManager.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/ShopSteps.h"

namespace wyldra::test {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

class ShopsTest : public Journey {
 protected:
  void OpenShopWith(const std::string& offers) {
    // The offers are pasted in as the reply's data, so they must be the text of a JSON array.
    player.Network().Answer("/Shop/GetItemList", R"({"code": "OK", "data": )" + offers + "}");
    SignInAsGuest(player);
    player.Tap("OpenItemShopCanvas");
    player.Wait(1);
  }

  void CloseOffer() {
    player.Tap("CloseShopItemInformationPopUp");
    player.Wait(1);
  }
};

TEST_F(ShopsTest, OpeningAFilledShopListsEachOfferOnce) {
  SignInAsGuest(player);
  for (int opening = 0; opening < 2; ++opening) {
    player.Find<ShopItemManager>().OpenItemShopCanvas();
    player.Find<IAPManager>().OpenIAPcanvas();
    player.Frame();
  }
  // The second opening must not append to what the first one built: 28 and 4 are the counts for a
  // single filling.
  EXPECT_THAT(FindAllByType<ShopItemButtonController>(), SizeIs(28));
  EXPECT_THAT(FindAllByType<GoldButtonController>(), SizeIs(4));
  EXPECT_THAT(player.Where("ShowRewardedAd"), SizeIs(1));
}

TEST_F(ShopsTest, AShopOpenedBeforeItsOffersArriveFillsItsTabWhenTheyDo) {
  // This prefix holds back the item list and the coin list alike.
  player.Network().Hold("/Shop/");
  SignInAsGuest(player);
  player.Tap("OpenItemShopCanvas");
  player.TapWhenReady("ShowOther");
  EXPECT_THAT(FindAllByType<ShopItemButtonController>(), IsEmpty());
  player.Network().Restore();
  player.Wait(0.5f);
  // Only the chosen tab is filled, with its single offer. The coin list has arrived as well, but
  // its shop was not opened and builds no buttons.
  EXPECT_THAT(FindAllByType<ShopItemButtonController>(), SizeIs(1));
  EXPECT_THAT(FindAllByType<GoldButtonController>(), IsEmpty());
}

TEST_F(ShopsTest, DetailsShowStatsOtherThanZeroAndPricesInTheCulture) {
  player.options.flags.culture = "de-DE";
  // The culture is changed in the start options, so the game has to start again to take it up.
  player.Restart();
  OpenShopWith(R"([{"id": 5, "name": "Odd", "power": 5, "height": -2, "coin": 1.5, "coinType": "Gold"}])");
  OpenOffer(player, "Odd");
  // The price of 1.5 is written with a German decimal comma. Stats that the offer leaves out are
  // zero and must not appear as "+0".
  EXPECT_THAT(player.Texts(), IsSupersetOf({"+5", "-2 mm", "1,5"}));
  EXPECT_FALSE(player.Sees("+0"));
}

TEST_F(ShopsTest, ADescriptionWithoutAnEntryReplacesOneThatHasOne) {
  OpenShopWith(R"([{"id": 2, "name": "A", "description": "Attract more Pets."},
                   {"id": 3, "name": "B", "description": "Brand new."}])");
  OpenOffer(player, "A");
  CloseOffer();
  OpenOffer(player, "B");
  // Without an entry to translate it, the server's own wording is shown. Both offers are opened in
  // turn so that a text left from the first would be noticed.
  EXPECT_TRUE(player.Sees("Brand new."));
  EXPECT_FALSE(player.Sees("Attract more Pets."));
}

TEST_F(ShopsTest, OnlyAnOfferAboveThePlayersLevelIsLocked) {
  // A new guest is at level 1, so a required level of 2 locks the offer and one of 1 does not.
  OpenShopWith(
      R"([{"id": 12, "name": "Above", "levelUnLock": 2}, {"id": 7, "name": "Equal", "levelUnLock": 1}])");
  OpenOffer(player, "Above");
  player.Touch(player.Where("BuyItemButton").at(0).point);
  EXPECT_THAT(player.Network().Sent("/Shop/BuyItem"), IsEmpty());
  CloseOffer();
  BuyOffer(player, "Equal");
  EXPECT_THAT(player.Network().Sent("/Shop/BuyItem"), SizeIs(1));
}

TEST_F(ShopsTest, TheLastOfferNumberOneIsTheRingPackAndAnEmptyTabSaysSo) {
  OpenShopWith(R"([{"id": 1, "amount": 3}, {"id": 1, "amount": 7}])");
  // Both offers have the number 1, and the later one wins: 7, not 3.
  EXPECT_EQ(GlobalControl::Instance->items.amount, 7);
  player.Tap("ShowFood");
  EXPECT_TRUE(player.Sees("Nothing is on sale"));
}

TEST_F(ShopsTest, ClosingTheShopTakesTheFirstWayBackAndEndsTheOthers) {
  OpenShopWith("[]");
  GlobalControl& global = *GlobalControl::Instance;
  // With two ways back set at once, the traps are taken. The ring's must be cleared too, or a
  // later closing could still follow it.
  global.isBuyTraps = global.isBuyRing = true;
  player.Tap("CloseItemShopCanvas");
  player.Frame();
  EXPECT_EQ(player.Scene(), kTrapScene);
  EXPECT_FALSE(global.isBuyTraps);
  EXPECT_FALSE(global.isBuyRing);
}

TEST_F(ShopsTest, EveryCoinTabKeepsItsEntriesWithinReach) {
  SignInAsGuest(player);
  player.Tap("OpenIAPcanvas");
  const struct {
    const char* tab;
    int columns, offers;
  } cases[] = {{"OpenAll", 7, 4}, {"OpenDiamondPack", 3, 0}, {"OpenGoldPack", 4, 4}};
  // An empty tab shows its message in place of the advert button; a tab with offers shows the
  // button and no message.
  for (const auto& [tab, columns, offers] : cases) {
    SCOPED_TRACE(tab);
    player.TapWhenReady(tab);
    player.Wait(1);
    EXPECT_EQ(player.Find<IAPManager>().content->columns, columns);
    EXPECT_EQ(std::ranges::count(player.Buttons(), "BuyCoinButton", &UiInspector::ControlInfo::name), offers);
    EXPECT_EQ(player.CanTap("ShowRewardedAd"), offers > 0);
    EXPECT_EQ(player.Sees("Diamonds are not for sale"), offers == 0);
    EXPECT_THAT(player.Audit(), IsEmpty());
  }
}

TEST_F(ShopsTest, AnExchangeStillReachesTheWalletWhenTheShopIsClosedRightAfterIt) {
  SignInAsGuest(player);
  player.Tap("OpenIAPcanvas");
  // Only the player's record is held back. The exchange itself goes through, and the new balance
  // arrives after the shop has closed.
  player.Network().Hold("/UserInfor/UserInfor");
  player.TapWhenReady("BuyCoinButton");
  player.TapWhenReady("CloseBuySuccessPopUp");
  player.TapWhenReady("CloseIAPcanvas");
  player.Network().Restore();
  player.Wait(1);
  ExpectWallet(1500, 40);
}

// The parameter is the path of the list that fails.
class ShopListFailure : public Journey, public testing::WithParamInterface<const char*> {};

TEST_P(ShopListFailure, ShowsTheServerErrorAndOpensNoShop) {
  SignInAsGuest(player);
  player.Network().Fail(GetParam(), 500);
  // As a trip from the catch scene does, after the hub has been left.
  Scenes::Load(kLoadingScene);
  player.WaitForScene(kLoadingScene);
  player.Frame();
  // Each flag asks for one of the two shops, so that a single trip shows both the failing list and
  // the working one.
  GlobalControl::Instance->isAmountCoin = GlobalControl::Instance->isBuyRing = true;
  player.WaitForText(kServerError);
  // This is true for "/Shop/GetItemList" and false for "/Shop/GetPackageCoinList". The shop whose
  // list failed stays empty, while the other must still open.
  const bool itemsFailed = std::string_view(GetParam()).ends_with("ItemList");
  player.Wait(1);
  EXPECT_EQ(FindAllByType<ShopItemButtonController>().empty(), itemsFailed);
  EXPECT_EQ(player.Where("ShowRewardedAd").empty(), !itemsFailed);
}
INSTANTIATE_TEST_SUITE_P(Lists, ShopListFailure,
                         testing::Values("/Shop/GetItemList", "/Shop/GetPackageCoinList"));

}  // namespace
}  // namespace wyldra::test
