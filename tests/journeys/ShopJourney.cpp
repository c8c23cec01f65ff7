#include "core/SceneNames.h"
#include "core/player/GlobalControl.h"
#include "shop/coins/GoldButtonController.h"
#include "shop/items/ShopItemButtonController.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/PlaySteps.h"
#include "support/ShopSteps.h"

namespace wyldra::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

class ShopJourney : public Journey {
 protected:
  void StartWith(const nlohmann::json& belongings) {
    EditWorld("starter.json", [&](nlohmann::json& starter) { starter.merge_patch(belongings); });
    SignInAsGuest(player);
  }

  void Open(const char* button) {
    player.TapWhenReady(button);
    player.Wait(1);
  }

  void WaitForItemShop() {
    WaitForHub(player);
    player.WaitUntil([&] { return player.CanTap("CloseItemShopCanvas"); });
    player.Wait(1);
  }

  static std::vector<std::string> Offers() {
    std::vector<std::string> names;
    for (const auto& row : FindAllByType<ShopItemButtonController>())
      names.push_back(row->shopItemName->text);
    return names;
  }
};

TEST_F(ShopJourney, BuysItemsByTabForGoldAndDiamonds) {
  SignInAsGuest(player);
  Open("OpenItemShopCanvas");
  EXPECT_THAT(Offers(), SizeIs(28));
  player.Tap("ShowPlay");
  EXPECT_THAT(Offers(), SizeIs(10));
  player.Tap("ShowOther");
  EXPECT_THAT(Offers(), ElementsAre("Crystal"));

  player.Tap("ShowFood");
  BuyOffer(player, "Apple");
  EXPECT_THAT(player.Network().Sent("/Shop/BuyItem").back().url, EndsWith("?itemId=+7"));
  EXPECT_EQ(OwnedOnServer(player, "Apple"), 15);

  player.Tap("ShowLearn");
  BuyOffer(player, "Super Traps");
  EXPECT_EQ(OwnedOnServer(player, "Super Traps"), 2);
  ExpectWallet(940, 38);

  Open("CloseItemShopCanvas");
  EXPECT_THAT(Offers(), IsEmpty());
  EXPECT_TRUE(player.CanTap("OpenItemShopCanvas"));
}

TEST_F(ShopJourney, ARefusalLeadsToTheCoinShopAndBackToTheOffer) {
  StartWith({{"gold", 20}, {"diamonds", 12}});
  Open("OpenItemShopCanvas");
  OpenOffer(player, "Incense");
  Open("BuyItemButton");
  EXPECT_TRUE(player.Sees("You need more gold or diamonds."));
  player.Wait(1);
  EXPECT_FALSE(player.Sees("You need more gold or diamonds."));

  player.Tap("BuyCoinButton", 1);
  Open("CloseBuyFaildPopUp");
  ExpectWallet(20, 12);
  player.TapWhenReady("BuyCoinButton", 0);
  player.TapWhenReady("CloseBuySuccessPopUp");
  ExpectWallet(520, 2);

  Open("CloseIAPcanvas");
  Open("BuyItemButton");
  ExpectWallet(320, 2);
  EXPECT_EQ(OwnedOnServer(player, "Incense"), 2);
}

TEST_F(ShopJourney, AnAdvertPaysOnlyWhenWatchedToTheEnd) {
  SignInAsGuest(player);
  Open("OpenIAPcanvas");
  player.Tap("ShowRewardedAd");
  player.Wait(4);
  player.Tap("CloseAdvert");
  player.Wait(5);
  EXPECT_THAT(player.Network().Sent("/BonusAds"), IsEmpty());
  ExpectWallet(1000, 50);

  player.Tap("ShowRewardedAd");
  WatchAdvert(player);
  EXPECT_THAT(player.Network().Sent("actionType=ViewAds&"), SizeIs(1));
  ExpectWallet(1150, 52);
}

TEST_F(ShopJourney, ThePlaySceneSendsThePlayerShoppingAndGetsThemBack) {
  SignInAsGuest(player);
  EnterPlayScene(player);
  player.Tap("OpenShopItemInMain");
  WaitForItemShop();
  BuyOffer(player, "Small Bread");
  ExpectWallet(920, 50);

  player.Tap("CloseItemShopCanvas");
  player.WaitForScene(kPlayScene);
  WaitForPetToComeBack(player);
  FeedPet(player, "Small Bread");
  EXPECT_EQ(OwnedOnServer(player, "Small Bread"), 9);

  player.TapWhenReady("BackToMainByButtonExit");
  ReachHub(player);
  EXPECT_THAT(Offers(), IsEmpty());
}

}  // namespace
}  // namespace wyldra::test
