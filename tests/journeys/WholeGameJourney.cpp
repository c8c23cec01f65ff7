// A new guest plays the whole game by touch: the six tutorials in the order that the hub's pointers lead,
// then the shops, the rewards and the collection, with restarts on the way. Any callback that ends with a
// fault fails it.

#include "catching/encounter/PetCatchController.h"
#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "support/BattleSteps.h"
#include "support/CatchSteps.h"
#include "support/CollectionSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/PlaySteps.h"
#include "support/RewardSteps.h"
#include "support/ShopSteps.h"
#include "support/TrapSteps.h"

namespace wyldra::test {
namespace {

using testing::IsEmpty;

class WholeGameJourney : public Journey {
 protected:
  static GamePlayerPrefs& Prefs() { return GamePlayerPrefs::getInstant(); }

  /// The hub's pointer with that text is showing, and no other.
  void ExpectPointer(const char* hint) {
    for (const char* each : {"Go for a walk and catch a wild pet!", "Feed your pet and play together!",
                             "Set a trap for pets and crystals!"}) {
      // The string_view makes this a comparison of characters, not of pointers. A hint that
      // matches none of the three, such as "", demands that no pointer shows.
      EXPECT_EQ(player.Sees(each), each == std::string_view(hint)) << each;
    }
  }

  void RestartIntoHub() {
    player.Restart();
    ReachHub(player);
  }

  void CatchTheTutorialPets() {
    EnterCatchScene(player);
    player.WaitForText("Walk a few steps");
    // The count comes from the controller, while the five pets expected later are a fixed number,
    // so a change to kEasyCatches has to be carried over there.
    for (int caught = 0; caught < PetCatchController::kEasyCatches; ++caught) CatchPet(player);
    EXPECT_EQ(Prefs().GetToturialCatchPet(), 1);
    LeaveCatchScene(player);
    WaitForHub(player);
  }

  void FeedThroughThePlayTutorial() {
    EnterPlayScene(player);
    player.WaitForText("Open the food list!");
    player.Tap("Food_Button");
    player.WaitForText("Pick something tasty.");
    player.Tap("Bread");
    player.WaitForText("Swipe up to throw it!");
    ThrowItem(player);
    WaitForPetToComeBack(player);
    EXPECT_EQ(Prefs().GetToturialPlayWithPet(), 1);
    player.Tap("BackToMainByButtonExit");
    ReachHub(player);
  }

  void SetAndClaimATrap() {
    EnterTrapScene(player);
    player.WaitForText("Touch one and swipe it up!");
    ThrowTrap(player, "Traps");
    EXPECT_EQ(Prefs().GetToturialPetTrap(), 1);
    player.Tap("GoToLoadingScene");
    ReachHub(player);

    player.Restart();
    // 14400 seconds, the trap's whole running time, so "Ready!" is due as soon as the scene opens.
    player.Skip(4 * 3600);
    ReachHub(player);
    EnterTrapScene(player);
    player.WaitForText("Ready!");
    TapPlacedTrap(player);
    // The result is dropped because no odds are set here: with or without a pet, the trap has to
    // be gone from the server's list.
    CollectTrap(player);
    EXPECT_THAT(player.AskServer("/LogTrap/GetTrapList")["data"], IsEmpty());
    player.Tap("GoToLoadingScene");
    ReachHub(player);
  }

  void WinTheTutorialBattle() {
    ReachTournaments(player);
    PickTeam(player, Tournament::Power);
    player.WaitForText("Start the battle!");
    player.Tap("CreateBattle");
    WaitForMatch(player);
    SendPet(player);
    PlayMatch(player);
    EXPECT_EQ(Prefs().GetToturialBattle(), 1);
    OpenReward(player);
    player.TapWhenReady("CloseItemRewardPanel");
    player.TapWhenReady("GoToLoadingScene");
    ReachHub(player);
  }
};

TEST_F(WholeGameJourney, ANewGuestFollowsEveryTutorialAndVisitsEveryFeature) {
  player.TapWhenReady("PlayNowButton");
  ReachHub(player);
  ExpectPointer("Go for a walk and catch a wild pet!");
  CatchTheTutorialPets();
  EXPECT_EQ(player.AskServer("/Pets/GetListPetOfUser")["data"].size(), 5u);

  // Restarting first makes the pointer depend on progress that outlived the app's run, not on what
  // was left in memory.
  RestartIntoHub();
  ExpectPointer("Feed your pet and play together!");
  FeedThroughThePlayTutorial();

  ExpectPointer("Set a trap for pets and crystals!");
  SetAndClaimATrap();
  ExpectPointer("");

  WinTheTutorialBattle();

  OpenStorage(player);
  OpenPet(player, 0);
  // The ampersand and the bold tags must come back from the server unchanged, neither escaped nor
  // stripped.
  NamePet(player, "Biscuit & <b>Co</b>");
  player.TapWhenReady("ClosePetInformationPopUp");
  player.Wait(0.7f);
  CloseStorage(player);
  EXPECT_EQ(player.AskServer("/Pets/GetListPetOfUser")["data"][0]["name"], "Biscuit & <b>Co</b>");

  RestartIntoHub();
  player.WaitForText("You levelled up!");
  // Several levels may have been gained, so popups are closed until none can be tapped; the
  // second's wait lets the next one appear before CanTap asks again. Waiting for the first text
  // keeps the loop from being passed over too early.
  while (player.CanTap("CloseUserLvUpPopup")) {
    player.Tap("CloseUserLvUpPopup");
    player.Wait(1);
  }
  ClaimDailyReward(player, 1);
  RedeemGiftCode(player, "WELCOME");
  player.TapWhenReady("CloseRewardPopUp");
  ShareTo(player, "Discord");

  player.TapWhenReady("OpenItemShopCanvas");
  player.Wait(1);
  BuyOffer(player, "Apple");
  player.TapWhenReady("CloseItemShopCanvas");
  player.Wait(1);

  OpenBag(player);
  OpenItem(player, "Incense");
  player.TapWhenReady("UseItem");
  // Using the incense leads straight into the catch scene, so the way back runs through
  // LeaveCatchScene rather than the bag.
  player.WaitForScene(kCatchScene);
  LeaveCatchScene(player);
  ReachHub(player);
  EXPECT_EQ(player.Scene(), kMainScene);

  for (const char* path :
       {"/Pets/CatchPet", "/LogTrap/TrapClaimed", "/Battle/SaveResultBattle", "/Pets/GiveNameForPet",
        "/AttendanceRewards/Claim", "/GiftCode/RetrieveGiftCode", "/BonusAds/BonusAds", "/Shop/BuyItem"}) {
    // A step can look right on screen without having reached the server, so at least one request
    // for each path is required. The catches lie before several restarts, so the log has to
    // outlive Restart.
    EXPECT_FALSE(player.Network().Sent(path).empty()) << path;
  }
}

}  // namespace
}  // namespace wyldra::test
