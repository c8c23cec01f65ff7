/*
 * Adds failure cases for the shop's two lists and its two purchases. The list roads send the hub
 * to the background and back so that it fetches again, then open the shop and count its buttons
 * against the server's list. The purchase roads open the shop first, tap the buy button under the
 * mishap, and compare the wallet labels with the server's record.
 */
#include <nlohmann/json.hpp>

#include "core/player/UserInforRepository.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"
#include "shop/coins/GoldButtonController.h"
#include "shop/items/ShopItemButtonController.h"
#include "support/FailureRoads.h"
#include "support/HubSteps.h"
#include "support/ShopSteps.h"

namespace wyldra::test {
namespace {

// Compares the labels and not the stored numbers, so a record that was updated but not redrawn
// fails. The server's amounts go through the same digit grouping as the labels.
void ExpectTheServersWallet(TestPlayer& player) {
  const nlohmann::json record = player.AskServer("/UserInfor/UserInfor")["data"];
  EXPECT_EQ(UserInforRepository::Instance->gold.front()->text,
            Culture::Grouped(record["gold"].get<double>()));
  EXPECT_EQ(UserInforRepository::Instance->diamond.front()->text,
            Culture::Grouped(record["diamond"].get<double>()));
}

/// Home and back: the hub starts again, and asks for its lists.
void ComeBackToTheHub(TestPlayer& player) {
  player.Pause();
  player.Resume();
}

void Open(TestPlayer& player, const char* button) {
  player.TapWhenReady(button);
  player.Wait(1);
}

const bool added = AddFailureRoads({
    {.path = "/Shop/GetItemList",
     .arrive = [](Sandbox& sandbox) { SignInAsGuest(sandbox.player); },
     .send = ComeBackToTheHub,
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           // A restarted hub can show the event of the day, which has to be closed before the
           // shop's button can be used.
           CloseEventOfTheDay(player);
           Open(player, "OpenItemShopCanvas");
           // The buttons exist once the canvas is open, one for each item, so the count is taken
           // after Open.
           EXPECT_EQ(FindAllByType<ShopItemButtonController>().size(),
                     player.AskServer("/Shop/GetItemList")["data"].size());
         }},
    {.path = "/Shop/GetPackageCoinList",
     .arrive = [](Sandbox& sandbox) { SignInAsGuest(sandbox.player); },
     .send = ComeBackToTheHub,
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           CloseEventOfTheDay(player);
           Open(player, "OpenIAPcanvas");
           std::size_t offers = 0;
           const nlohmann::json list = player.AskServer("/Shop/GetPackageCoinList")["data"];
           // The comparison adds 1 or 0. Only offers paid in diamonds get a gold button, so a list
           // with two of them and one of another pay type expects 2.
           for (const nlohmann::json& offer : list) offers += offer["payType"] == "Diamond";
           EXPECT_EQ(FindAllByType<GoldButtonController>().size(), offers);
         }},
    {.path = "/Shop/BuyItem",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           Open(sandbox.player, "OpenItemShopCanvas");
           // The buy button belongs to the opened offer, so the shop and then the apple have to be
           // open before the request can be sent.
           OpenOffer(sandbox.player, "Apple");
         },
     .send = [](TestPlayer& player) { player.Tap("BuyItemButton"); },
     .matchesServer = [](TestPlayer& player, Mishap) { ExpectTheServersWallet(player); }},
    {.path = "/Shop/BuyCoin",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           Open(sandbox.player, "OpenIAPcanvas");
         },
     .send = [](TestPlayer& player) { player.TapWhenReady("BuyCoinButton"); },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           // No mishap may announce a deal, not even one where the server sold the coins and the
           // reply was lost. The wallet must still come out as the server's.
           EXPECT_FALSE(player.Sees("It's a deal!"));
           ExpectTheServersWallet(player);
         }},
});

}  // namespace
}  // namespace wyldra::test
