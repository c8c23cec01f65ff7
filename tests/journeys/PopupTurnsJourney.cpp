/*
 * Holds back the reply that raises a guest's level until a test lets it through, then checks when
 * the level-up popup may appear. SetUp readies the account and parks the reply; a test then brings
 * the player to the state it wants, calls LevelUpLands and asks LevelUpShows for the outcome.
 * Behind the gift code, the bag or the calendar the popup has to wait for its turn, and over an
 * empty hub it shows at once.
 */
#include "collection/UserLevelUpPopup.h"
#include "core/SceneNames.h"
#include "platform/scene/Tween.h"
#include "platform/ui/InputField.h"
#include "rewards/gifts/GiftCodePopupManager.h"
#include "support/CollectionSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

/// A popup that opens of a reply, here the player's level-up, lands while the player is busy in a popup of
/// their own.
class PopupTurnsJourney : public Journey {
 protected:
  void SetUp() override {
    EditWorld("starter.json", [](nlohmann::json& starter) { starter["experience"] = 80; });
    // The hold must stand before the sign-in, which sets off the level-up request; otherwise the
    // reply could land before a test has opened its popup.
    player.Network().Hold("UserLevelUp");
    SignInAsGuest(player);
    player.WaitUntil([this] { return !player.Network().Sent("UserLevelUp").empty(); });
  }

  // Lets the parked reply go and gives the game a second to take it in. Level 2 on the server
  // proves that a missing popup is waiting, not that no level was gained.
  void LevelUpLands() {
    player.Network().Restore();
    player.Wait(1);
    ASSERT_EQ(player.AskServer("/UserInfor/UserInfor")["data"]["level"], 2) << "the server has acted";
  }

  bool LevelUpShows() { return Tween::TargetScale(*player.Find<UserLevelUpPopup>().userLvUpPopup) > 0; }
};

TEST_F(PopupTurnsJourney, ALevelUpWaitsUntilTheGiftCodeHasBeenRedeemed) {
  player.TapWhenReady("OpenGiftcodePopup");
  player.Fill("giftCodeInput", "WELCOME");
  LevelUpLands();

  EXPECT_FALSE(LevelUpShows());
  EXPECT_EQ(player.Find<GiftCodePopupManager>().giftCodeInput->text, "WELCOME");
  ASSERT_TRUE(player.CanTap("ConfirmGiftCode")) << player.Describe();
  // Read after the level-up has landed, so whatever that changed is already in the figure and the
  // 500 at the end is the code's alone.
  const double gold = player.AskServer("/UserInfor/UserInfor")["data"]["gold"];
  player.Tap("ConfirmGiftCode");
  player.WaitForText("CONGRATULATIONS!");
  EXPECT_FALSE(LevelUpShows());
  player.TapWhenReady("CloseRewardPopUp");
  player.WaitUntil([this] { return LevelUpShows(); }, 2, "the level-up popup");
  player.TapWhenReady("CloseUserLvUpPopup");
  EXPECT_EQ(player.AskServer("/UserInfor/UserInfor")["data"]["gold"], gold + 500);
}

TEST_F(PopupTurnsJourney, ALevelUpLeavesTheBagsUseWithinReach) {
  OpenBag(player);
  OpenItem(player, "Apple");
  LevelUpLands();

  EXPECT_FALSE(LevelUpShows());
  ASSERT_TRUE(player.CanTap("UseItem")) << player.Describe();
  player.Tap("UseItem");
  player.WaitForScene(kPlayScene);
}

TEST_F(PopupTurnsJourney, ALevelUpWaitsUntilTheBagHasSlidAway) {
  OpenBag(player);
  LevelUpLands();
  EXPECT_FALSE(LevelUpShows());
  player.Tap("CloseInventoryCanvas");
  player.WaitUntil([this] { return LevelUpShows(); }, 2, "the level-up popup");
}

TEST_F(PopupTurnsJourney, ALevelUpWaitsBehindTheCalendarWhileTheDayTurnsOver) {
  player.TapWhenReady("OpenDailyRewardsCanvas");
  player.Wait(0.7f);
  LevelUpLands();
  // A whole day on, today's gift is the second cell, which is why index 1 is tapped below.
  player.Skip(24 * 3600);
  player.Wait(1);
  EXPECT_FALSE(LevelUpShows());
  player.Tap("ReceiveItem", 1);
  player.WaitForText("Your gift is already in inventory!!");
  player.TapWhenReady("ClosePopUp");
  player.Wait(0.5f);
  EXPECT_FALSE(LevelUpShows()) << "the calendar is still open";
  player.Tap("CloseDailyRewardsCanvas");
  player.WaitUntil([this] { return LevelUpShows(); }, 2, "the level-up popup");
}

TEST_F(PopupTurnsJourney, ALevelUpOverNothingShowsAtOnce) {
  LevelUpLands();
  EXPECT_TRUE(LevelUpShows());
}

}  // namespace
}  // namespace wyldra::test
