/*
 * Follows gold, diamonds and goods through the item shop, the coin shop and the adverts that pay,
 * and compares the wallet and the server's stock with what should have changed hands. Many tests
 * lose, fail or hold back a reply to see that a purchase or an advert's claim is settled once and
 * the player told the truth. Others follow the trips that lead from the play, trap and catch
 * scenes to a shop and back. Guests begin with 1000 gold and 50 diamonds unless StartWith changes
 * that.
 */
#include "catching/rings/RingCount.h"
#include "core/SceneNames.h"
#include "core/Texts.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/GlobalControl.h"
#include "platform/scene/Scenes.h"
#include "shop/items/ShopItemButtonController.h"
#include "support/BattleSteps.h"
#include "support/CatchSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/PlaySteps.h"
#include "support/ShopSteps.h"
#include "support/TrapSteps.h"

namespace wyldra::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

class ShopJourney : public Journey {
 protected:
  void StartWith(const nlohmann::json& belongings) {
    // A merge patch replaces the values it names, keeps the rest and removes a key whose value is
    // null, which is how a test takes an item away altogether. It has to come before the sign-in
    // that creates the guest.
    EditWorld("starter.json", [&](nlohmann::json& starter) { starter.merge_patch(belongings); });
    SignInAsGuest(player);
  }

  // Serves for closing as well as opening: it waits until the button can be tapped, then gives the
  // canvas a second to finish moving.
  void Open(const char* button) {
    player.TapWhenReady(button);
    player.Wait(1);
  }

  /// Watches the coin shop's advert, whose claim goes unanswered, and leaves it before the claim's retry.
  void LeaveAnUnansweredAdvertClaim() {
    Open("OpenIAPcanvas");
    player.Network().Fail("/BonusAds", 0, 1);
    player.Tap("ShowRewardedAd");
    player.TapWhenReady("LeaveAdvert");
    player.Wait(0.2f);
  }

  // For a shop that opens by itself at the end of a trip. Nothing is tapped here; the close button
  // becoming tappable is the sign that the shop is up.
  void WaitForItemShop() {
    WaitForHub(player);
    player.WaitUntil([&] { return player.CanTap("CloseItemShopCanvas"); });
    player.Wait(1);
  }

  /// Ends in the catch scene with the offer open.
  void RunOutOfRings(int gold = 1000) {
    // Two rings are the whole supply, so two throws bring the offer up.
    StartWith({{"gold", gold}, {"items", {{"Ring", 2}}}});
    EnterCatchScene(player);
    for (int ring = 0; ring < 2; ++ring) ThrowRing(player);
    player.Wait(1);
    ASSERT_TRUE(player.Sees("Out of rings!"));
  }

  /// With ten rings in hand.
  void ExpectToThrowOneAndLeaveWithNine() {
    player.Wait(1);
    // Ten is the count in the game; the nine after leaving is the server's. Checking both shows
    // that the rings gained were real on either side and that the throw was booked.
    EXPECT_EQ(RingCount::instants->ringCountNumber, 10);
    ThrowRing(player);
    LeaveCatchScene(player);
    EXPECT_EQ(OwnedOnServer(player, "Ring"), 9);
    EXPECT_THAT(player.Where("OpenAdvert"), IsEmpty());
  }

  static std::vector<std::string> Offers() {
    std::vector<std::string> names;
    // Lists the rows that exist at the moment, so an empty list also serves as proof that the shop
    // is closed.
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
  // An apple costs 60 gold and the Super Traps 12 diamonds, hence 1000 - 60 and 50 - 12.
  ExpectWallet(940, 38);

  Open("CloseItemShopCanvas");
  EXPECT_THAT(Offers(), IsEmpty());
  EXPECT_TRUE(player.CanTap("OpenItemShopCanvas"));
}

TEST_F(ShopJourney, ARefusalLeadsToTheCoinShopAndBackToTheOffer) {
  // Too little gold for the incense, but enough diamonds for the smaller of the two coin packs
  // tried here.
  StartWith({{"gold", 20}, {"diamonds", 12}});
  Open("OpenItemShopCanvas");
  OpenOffer(player, "Incense");
  Open("BuyItemButton");
  EXPECT_TRUE(player.Sees("You need more gold or diamonds."));
  player.Wait(1);
  EXPECT_FALSE(player.Sees("You need more gold or diamonds."));

  // This pack costs more than the 12 diamonds at hand, so it fails and leaves the wallet alone.
  // The next one trades 10 diamonds for 500 gold.
  player.Tap("BuyCoinButton", 1);
  Open("CloseBuyFaildPopUp");
  ExpectWallet(20, 12);
  player.TapWhenReady("BuyCoinButton", 0);
  player.TapWhenReady("CloseBuySuccessPopUp");
  ExpectWallet(520, 2);

  Open("CloseIAPcanvas");
  // Closing the coin shop uncovers the offer that was refused, and the same button now buys it for
  // 200 gold.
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
  // Leaves time for a claim to go out, so that finding none means something.
  player.Wait(5);
  EXPECT_THAT(player.Network().Sent("/BonusAds"), IsEmpty());
  ExpectWallet(1000, 50);

  player.Tap("ShowRewardedAd");
  WatchAdvert(player);
  EXPECT_THAT(player.Network().Sent("actionType=ViewAds&"), SizeIs(1));
  // A watched advert pays 150 gold and 2 diamonds.
  ExpectWallet(1150, 52);
}

TEST_F(ShopJourney, AnAdvertThatPaysWaitsForTheNetworkAndItsClaimIsSentAgainButPaysOnce) {
  SignInAsGuest(player);
  Open("OpenIAPcanvas");
  player.SetOffline(true);
  player.Tap("ShowRewardedAd");
  player.Wait(1);
  // Without a network the advert must not even start, since its reward could not be claimed.
  EXPECT_FALSE(IsAdvertShowing());
  EXPECT_TRUE(player.Sees("No internet connection, please connect and try again!"));
  Open("ClosePopUp");
  player.SetOffline(false);

  // The first reply is lost after the server has paid, the second fails, and the third is a refusal.
  player.Network().Lose("/BonusAds", 1);
  player.Network().Fail("/BonusAds", 500, 1);
  player.Tap("ShowRewardedAd");
  WatchAdvert(player);
  // Long enough for the claim and its two repeats.
  player.Wait(8);
  const auto claims = player.Network().Sent("/BonusAds");
  ASSERT_THAT(claims, SizeIs(3));
  // Keeps the address up to its first "&", which holds the part that must stay the same from try
  // to try. The server can then recognise a repeat and pay only once.
  const auto transaction = [](const HttpRequest& claim) { return claim.url.substr(0, claim.url.find('&')); };
  EXPECT_EQ(transaction(claims[0]), transaction(claims[2])) << "every try is the same transaction";
  EXPECT_FALSE(player.Sees(kNetworkError));
  ExpectWallet(1150, 52);

  // No count is given, so each try fails. The game gives up after three, which makes six claims in
  // all with the three from before, and only then shows the network error.
  player.Network().Fail("/BonusAds");
  player.Tap("ShowRewardedAd");
  WatchAdvert(player);
  player.Wait(8);
  EXPECT_THAT(player.Network().Sent("/BonusAds"), SizeIs(6));
  EXPECT_TRUE(player.Sees(kNetworkError));
  ExpectWallet(1150, 52);
}

TEST_F(ShopJourney, AnAdvertClaimLeftBeforeItsRetryIsSentByTheNextSceneOrRunAndPaysOnce) {
  SignInAsGuest(player);
  // Each case is a way of leaving before the retry. serverActs tells whether the first claim was
  // paid with only its reply lost, or never reached the server; the wallet must come out the same.
  const struct {
    const char* what;
    std::function<void()> leave;
    bool serverActs;
  } cases[] = {
      {"for another scene",
       [&] {
         Open("CloseIAPcanvas");
         EnterPlayScene(player);
       },
       false},
      {"by the home button",
       [&] {
         player.Pause();
         player.Resume();
       },
       false},
      {"by a restart", [&] { player.Restart(); }, false},
      {"by a restart after the server paid", [&] { player.Restart(); }, true},
  };
  double gold = 1000, diamonds = 50;
  for (const auto& [what, leave, serverActs] : cases) {
    SCOPED_TRACE(what);
    const std::size_t claimsBefore = player.Network().Sent("/BonusAds").size();
    Open("OpenIAPcanvas");
    // Lose lets the server act and drops the reply, while Fail keeps the claim from being answered
    // at all.
    serverActs ? player.Network().Lose("/BonusAds", 1) : player.Network().Fail("/BonusAds", 0, 1);
    player.Tap("ShowRewardedAd");
    player.TapWhenReady("LeaveAdvert");
    player.Wait(0.2f);
    leave();
    player.Wait(8);
    // Two more for each case: the one left unanswered and the one sent later from the stored
    // claims.
    EXPECT_THAT(player.Network().Sent("/BonusAds"), SizeIs(claimsBefore + 2)) << player.Describe();
    EXPECT_TRUE(GamePlayerPrefs::getInstant().GetUnpaidAdvertClaims().empty());
    // The case that ends in the play scene needs a way back, since the next one starts from the
    // hub's coin shop.
    if (player.Scene() != kMainScene) Scenes::Load(kLoadingScene);
    ReachHub(player);
    gold += 150, diamonds += 2;
    ExpectWallet(gold, diamonds);
  }
  // Once answered, a claim is sent no more.
  player.Restart();
  ReachHub(player);
  player.Wait(2);
  // Four cases with two claims each make eight, and this restart adds none.
  EXPECT_THAT(player.Network().Sent("/BonusAds"), SizeIs(8));

  // Nor when the game comes back so long after that the server would take its number as new.
  Open("OpenIAPcanvas");
  player.Network().Fail("/BonusAds", 0, 1);
  player.Tap("ShowRewardedAd");
  player.TapWhenReady("LeaveAdvert");
  player.Wait(0.2f);
  player.Skip(21 * 3600);
  player.Restart();
  ReachHub(player);
  player.Wait(8);
  // Only the try that failed has been added to the eight: after 21 hours the stored claim is
  // dropped unsent, and the list is empty all the same.
  EXPECT_THAT(player.Network().Sent("/BonusAds"), SizeIs(9));
  EXPECT_TRUE(GamePlayerPrefs::getInstant().GetUnpaidAdvertClaims().empty());
}

TEST_F(ShopJourney, AKeptAdvertClaimSentOfflineAddsNoNetworkMessageToTheNoInternetOne) {
  SignInAsGuest(player);
  LeaveAnUnansweredAdvertClaim();
  // The hub that opens offline sends the kept claim, in vain, while it says that there is no connection.
  player.SetOffline(true);
  player.Pause();
  player.Resume();
  player.WaitForScene(kMainScene);
  player.WaitForText("No internet connection");
  // Gives the stored claim time to run through its tries and fail while the first message is still
  // open.
  player.Wait(8);
  player.TapWhenReady("ClosePopUp");
  player.Wait(3);
  EXPECT_FALSE(player.Sees(kNetworkError)) << "the player has been told already";
  EXPECT_FALSE(GamePlayerPrefs::getInstant().GetUnpaidAdvertClaims().empty()) << "the claim still waits";
}

TEST_F(ShopJourney, AnAdvertClaimKeptForOnePlayerWaitsForThemWhileAnotherPlaysOnThePhone) {
  SignInAsGuest(player);
  LeaveAnUnansweredAdvertClaim();
  ASSERT_THAT(GamePlayerPrefs::getInstant().GetUnpaidAdvertClaims(), SizeIs(1));

  // Another player registers on the phone, and plays in the hub and in a scene with adverts of its own.
  const PhoneHolder first = HandPhoneToNewAccount(player, "Mira");
  EnterPlayScene(player);
  player.Wait(8);
  // The one claim counted is the first player's own failed try; the visits of the second player
  // must add none.
  EXPECT_THAT(player.Network().Sent("/BonusAds"), SizeIs(1)) << "never with another player's token";
  EXPECT_THAT(GamePlayerPrefs::getInstant().GetUnpaidAdvertClaims(), SizeIs(1));
  Scenes::Load(kLoadingScene);
  ReachHub(player);
  // This is the second player's wallet, which shows that the first one's reward did not end up
  // there.
  ExpectWallet(1000, 50);

  // The first player comes back, and is paid once.
  HandPhoneBack(player, first);
  player.Wait(8);
  // The stored claim goes out as soon as its owner is back, and is then forgotten.
  EXPECT_THAT(player.Network().Sent("/BonusAds"), SizeIs(2));
  EXPECT_TRUE(GamePlayerPrefs::getInstant().GetUnpaidAdvertClaims().empty());
  ExpectWallet(1150, 52);
}

// A refusal with the same ERROR code as others but a reason that has nothing to do with money, so
// the game has to look beyond the code before it offers the coin shop.
constexpr char kStocktaking[] = R"({"code": "ERROR", "desc": "The shop is closed for stocktaking"})";

TEST_F(ShopJourney, ARefusalNotForWantOfMoneyShowsTheServersWordsAndNoCoinShop) {
  SignInAsGuest(player);
  Open("OpenItemShopCanvas");
  player.Network().Answer("/Shop/BuyItem", kStocktaking, 1);
  OpenOffer(player, "Apple");
  Open("BuyItemButton");
  EXPECT_TRUE(player.Sees("The shop is closed for stocktaking"));
  EXPECT_FALSE(player.Sees("You need more gold or diamonds."));
  EXPECT_FALSE(player.CanTap("CloseIAPcanvas"));
  ExpectWallet(1000, 50);
}

TEST_F(ShopJourney, OutOfRingsARefusalNotForWantOfMoneyShowsTheServersWordsAndStays) {
  RunOutOfRings();
  player.Network().Answer("/Shop/BuyItem", kStocktaking, 1);
  player.Tap("BuyItemButton");
  player.Wait(2);
  // A refusal for want of gold leads from here to the coin shop; this one must leave the player in
  // the catch scene.
  EXPECT_EQ(player.Scene(), kCatchScene);
  EXPECT_TRUE(player.Sees("The shop is closed for stocktaking"));
  EXPECT_FALSE(GlobalControl::Instance->isAmountCoin);
}

TEST_F(ShopJourney, APurchaseOrExchangeWithoutAReadableReplySaysSoAndTheWalletFollowsTheServer) {
  const struct {
    const char* what;
    std::function<void(ScriptedNetwork&, const std::string&)> spoil;
    const char* message;
    bool acted;
  } cases[] = {
      {"fails", [](ScriptedNetwork& net, const std::string& url) { net.Fail(url, 500, 1); }, kServerError,
       false},
      {"is damaged",
       [](ScriptedNetwork& net, const std::string& url) { net.Answer(url, R"({"code": "OK", "da)", 1); },
       kServerError, false},
      {"is lost after the server acted",
       [](ScriptedNetwork& net, const std::string& url) { net.Lose(url, 1); }, kNetworkError, true},
      {"never comes", [](ScriptedNetwork& net, const std::string& url) { net.Hold(url); }, kNetworkError,
       false},
  };
  // Long enough for a stalled request to give up.
  constexpr float kPatienceSeconds = 31;
  SignInAsGuest(player);
  double gold = 1000, diamonds = 50;
  // The faulty replies are tried on a purchase and then on an exchange. The acted flag decides
  // what the wallet should be: a lost reply has still cost 60 gold or traded 10 diamonds for 500,
  // while in the other cases nothing has moved.
  for (const auto& [what, spoil, message, acted] : cases) {
    SCOPED_TRACE(what);
    Open("OpenItemShopCanvas");
    // Set once the shop is open, just before the purchase that it is meant to hit.
    spoil(player.Network(), "/Shop/BuyItem");
    OpenOffer(player, "Apple");
    Open("BuyItemButton");
    player.WaitForText(message, kPatienceSeconds);
    if (acted) gold -= 60;
    ExpectWallet(gold, diamonds);
    Open("ClosePopUp");
    Open("CloseShopItemInformationPopUp");
    Open("CloseItemShopCanvas");

    Open("OpenIAPcanvas");
    spoil(player.Network(), "/Shop/BuyCoin");
    player.TapWhenReady("BuyCoinButton", 0);
    player.WaitForText(message, kPatienceSeconds);
    EXPECT_FALSE(player.CanTap("CloseBuySuccessPopUp"));
    if (acted) gold += 500, diamonds -= 10;
    ExpectWallet(gold, diamonds);
    Open("ClosePopUp");
    Open("CloseIAPcanvas");
    // The held case has no count and would go on into whatever follows, so the network is put
    // right after each pass.
    player.Network().Restore();
  }
}

TEST_F(ShopJourney, ARingPackWhoseReplyIsLostIsCountedAsTheServerHoldsIt) {
  RunOutOfRings();
  player.Network().Lose("/Shop/BuyItem", 1);
  player.Tap("BuyItemButton");
  player.Wait(2);
  EXPECT_TRUE(player.Sees(kNetworkError));
  // The server sold the rings though the player saw an error, so the game has to take its count
  // from the server and not from the reply it never got.
  EXPECT_EQ(RingCount::instants->ringCountNumber, 10);
  Open("ClosePopUp");
  Open("CloseShopBuySuggestRingPopUp");
  ExpectToThrowOneAndLeaveWithNine();
}

TEST_F(ShopJourney, OutOfRingsAnAdvertWhoseRewardReplyIsLostStillBringsTheRings) {
  RunOutOfRings();
  player.Network().Lose("/BonusAds", 1);
  player.Tap("ShowRewardedAd");
  WatchAdvert(player);
  player.Wait(4);
  // The first claim was paid and its reply lost; the second is the repeat. Ten rings, not twenty,
  // show that the repeat was not paid again.
  EXPECT_THAT(player.Network().Sent("/BonusAds"), SizeIs(2));
  EXPECT_EQ(RingCount::instants->ringCountNumber, 10);
  ExpectToThrowOneAndLeaveWithNine();
}

TEST_F(ShopJourney, ThePlaySceneSendsThePlayerShoppingAndGetsThemBack) {
  SignInAsGuest(player);
  EnterPlayScene(player);
  player.Tap("OpenShopItemInMain");
  WaitForItemShop();
  BuyOffer(player, "Small Bread");
  // The bread costs 80 gold.
  ExpectWallet(920, 50);

  // During a trip the shop's close button leads back to the scene that sent the player, not to the
  // hub.
  player.Tap("CloseItemShopCanvas");
  player.WaitForScene(kPlayScene);
  WaitForPetToComeBack(player);
  FeedPet(player, "Small Bread");
  EXPECT_EQ(OwnedOnServer(player, "Small Bread"), 9);

  player.TapWhenReady("BackToMainByButtonExit");
  ReachHub(player);
  // The trip was over once the play scene was reached again, so this ordinary return to the hub
  // must not open the shop.
  EXPECT_THAT(Offers(), IsEmpty());
}

TEST_F(ShopJourney, AWayBackFromTheShopEndsWhenThePlayerLeavesTheHub) {
  SignInAsGuest(player);
  EnterPlayScene(player);
  player.Tap("OpenShopItemInMain");
  WaitForItemShop();
  // Coming back from the pause reloads the hub through the loading scene, and the pending return
  // to the play scene must be forgotten on the way. Closing the shop afterwards therefore stays in
  // the hub.
  player.Pause();
  player.Resume();
  player.WaitForScene(kLoadingScene);
  ReachHub(player);
  Open("OpenItemShopCanvas");
  Open("CloseItemShopCanvas");
  EXPECT_EQ(player.Scene(), kMainScene);
  EXPECT_TRUE(player.CanTap("OpenItemShopCanvas"));
}

TEST_F(ShopJourney, APauseOnTheWayToTheShopEndsTheTrip) {
  SignInAsGuest(player);
  EnterPlayScene(player);
  player.Tap("OpenShopItemInMain");
  // The pause comes while the trip is still loading, before the shop has opened. The hub that
  // follows must neither open the shop by itself nor send the player back when it is closed.
  player.WaitForScene(kLoadingScene);
  player.Pause();
  player.Resume();
  ReachHub(player);
  player.Wait(1);
  EXPECT_FALSE(player.CanTap("CloseItemShopCanvas"));
  Open("OpenItemShopCanvas");
  Open("CloseItemShopCanvas");
  EXPECT_EQ(player.Scene(), kMainScene);
}

TEST_F(ShopJourney, ATripWhoseShopNeverOpenedEndsWithTheVisit) {
  StartWith({{"items", {{"Flash Traps", nullptr}}}});
  EnterTrapScene(player);
  // One failed item list keeps the shop from opening, so the trip stays unfinished in the hub.
  player.Network().Fail("/Shop/GetItemList", 500, 1);
  player.Touch(TrapInHand("Flash Traps"));
  WaitForHub(player);
  player.WaitForText(kServerError);
  player.TapWhenReady("ClosePopUp");
  // A visit to another scene and back would set off a trip that had been left pending, and the
  // shop would open unasked.
  EnterCatchScene(player);
  LeaveCatchScene(player);
  player.Wait(1);
  EXPECT_FALSE(player.CanTap("CloseItemShopCanvas"))
      << "the shop opens by itself only for the trip that asked";
}

TEST_F(ShopJourney, ASoldOutTrapSendsThePlayerShoppingAndCanThenBeThrown) {
  StartWith({{"items", {{"Flash Traps", nullptr}}}});
  EnterTrapScene(player);
  // Touching a trap that has run out starts the trip to the shop instead of a throw.
  player.Touch(TrapInHand("Flash Traps"));
  WaitForItemShop();
  BuyOffer(player, "Flash Traps");
  // The trap costs 250 gold. The purchase brings a single one, so none is left after the throw
  // below.
  ExpectWallet(750, 50);

  player.Tap("CloseItemShopCanvas");
  player.WaitForScene(kTrapScene);
  player.Wait(2);
  ThrowTrap(player, "Flash Traps");
  EXPECT_THAT(player.Where("ActiveFlashTrap"), SizeIs(1));
  EXPECT_EQ(OwnedOnServer(player, "Flash Traps"), 0);
}

TEST_F(ShopJourney, OutOfRingsThePlayerBuysThePackAndThrowsAgain) {
  RunOutOfRings();
  player.Tap("BuyItemButton");
  player.TapWhenReady("CloseBuySuccessPopUp");
  // The offer in the catch scene asks for the ring pack by its id, 1; the pack costs 100 gold.
  EXPECT_THAT(player.Network().Sent("/Shop/BuyItem").back().url, EndsWith("?itemId=1"));
  ExpectToThrowOneAndLeaveWithNine();
  ExpectWallet(900, 50);
}

TEST_F(ShopJourney, OutOfRingsThePlayerWatchesAnAdvertAndThrowsAgain) {
  RunOutOfRings();
  player.Tap("ShowRewardedAd");
  WatchAdvert(player);
  EXPECT_TRUE(player.Sees("You have received 10 rings"));
  player.Tap("ClosePopUp");
  ExpectToThrowOneAndLeaveWithNine();
  // This advert pays in rings alone, unlike the coin shop's, which adds gold and diamonds.
  ExpectWallet(1000, 50);
}

TEST_F(ShopJourney, OutOfRingsThePlayerGoesToTheItemShopAndBack) {
  RunOutOfRings();
  Open("CloseShopBuySuggestRingPopUp");
  player.Tap("BuyRing");
  WaitForItemShop();
  BuyOffer(player, "Ring");
  player.Tap("CloseItemShopCanvas");
  player.WaitForScene(kCatchScene);
  ExpectToThrowOneAndLeaveWithNine();
  ExpectWallet(900, 50);
}

TEST_F(ShopJourney, OutOfRingsAndGoldThePlayerIsLedToTheCoinShopAndBack) {
  // With 30 gold the pack at 100 is out of reach.
  RunOutOfRings(30);
  player.Tap("BuyItemButton");
  player.WaitForText("Not enough gold for rings?");
  player.Wait(1);
  EXPECT_THAT(player.Where("OpenAdvert"), SizeIs(1));
  EXPECT_EQ(OwnedOnServer(player, "Ring"), 0) << "the rings thrown must not come back";
  player.Tap("BuyCoinButton");
  Open("CloseBuySuccessPopUp");
  // The exchange adds 500 gold to the 30 and takes 10 of the 50 diamonds.
  ExpectWallet(530, 40);

  // Closing the coin shop at the end of this trip returns to the catch scene, just as closing the
  // item shop does.
  player.Tap("CloseIAPcanvas");
  player.WaitForScene(kCatchScene);
  player.TapWhenReady("BuyRing");
  WaitForItemShop();
  EXPECT_THAT(player.Where("ShowRewardedAd"), IsEmpty());
}

TEST_F(ShopJourney, WithoutARingPackTheOfferIsOnlyTheAdvert) {
  // The ring pack is item 1, so a list holding only item 2 leaves nothing to buy. It must be in
  // place before the sign-in, and without a count it holds for the whole test.
  player.Network().Answer("/Shop/GetItemList", R"({"code": "OK", "data": [{"id": 2}]})");
  RunOutOfRings();
  EXPECT_FALSE(player.CanTap("BuyItemButton"));
  EXPECT_TRUE(player.CanTap("ShowRewardedAd"));
}

TEST_F(ShopJourney, TheFifthCatchAndTheFifthThrowBringAnAdvertThatSwipesDoNotPass) {
  SignInAsGuest(player);
  // Four of each are already counted, so the next catch and the next throw of food are the fifth.
  GlobalControl::Instance->catchAmount = GlobalControl::Instance->feedingAmount = 4;
  const auto expectAdvertAndSwipe = [&] {
    EXPECT_TRUE(IsAdvertShowing());
    // The same swipe throws food in the play scene further down. Made while the advert is showing,
    // it must not reach the game beneath.
    player.Swipe({540, 220}, {540, 700}, 0.25f);
    WatchAdvert(player);
  };
  EnterCatchScene(player);
  WalkUntilPetAppears(player);
  HitPet(player);
  player.TapWhenReady("OpenRewardedItemAndCloseCongratulationPopUp");
  player.TapWhenReady("CloseRewardedItemPopUp");
  // Noted before the advert, so that a ring thrown by the swipe would show as a difference.
  const int thrown = RingCount::instants->ringUsed;
  expectAdvertAndSwipe();
  EXPECT_EQ(RingCount::instants->ringUsed, thrown);
  LeaveCatchScene(player);

  const int apples = OwnedOnServer(player, "Apple");
  EnterPlayScene(player);
  PickFood(player, "Apple");
  player.Swipe({540, 220}, {540, 700}, 0.25f);
  expectAdvertAndSwipe();
  // One apple is gone for the throw that brought the advert; a second would mean that the swipe
  // over the advert had also thrown.
  EXPECT_EQ(OwnedOnServer(player, "Apple"), apples - 1);
  EXPECT_THAT(player.Network().Sent("/BonusAds"), IsEmpty());
}

TEST_F(ShopJourney, TheSecondWinBringsAnAdvertBeforeTheReward) {
  ReachTournamentsWithATeam(*this);
  GlobalControl& counters = *GlobalControl::Instance;
  // With one win already counted, the match below brings the second. The losses are set to 2 to
  // show that a win leaves them alone.
  counters.battleAmountWin = 1;
  counters.battleAmountLost = 2;
  StartMatch(player, Tournament::Power);
  PlayMatch(player);
  player.WaitUntil(IsAdvertShowing);
  WatchAdvert(player);
  // The advert sets the wins back to 0, so the count towards the next one starts afresh.
  EXPECT_EQ(std::pair(counters.battleAmountWin, counters.battleAmountLost), std::pair(0, 2));
  // The reward can be opened only now, after the advert.
  OpenReward(player);
}

}  // namespace
}  // namespace wyldra::test
