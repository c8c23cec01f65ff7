/*
 * Shares from the catch, trap and play scenes and from a road map, and checks that the sheet
 * offers a text meant for that place and that 200 gold are paid. ExpectPaidShare does the checking
 * and must follow the tap that opens the sheet. The remaining checks are about layout: where the
 * phone's notices sit below the hub's top bar, and whether a reward popup shields the share notice
 * under it.
 */
#include "battle/panels/BattleSceneManager.h"
#include "platform/ui/RectTransform.h"
#include "rewards/ShareSocial.h"
#include "support/BattleSteps.h"
#include "support/CatchSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/PlaySteps.h"
#include "support/TrapSteps.h"

namespace wyldra::test {
namespace {

class SharingJourney : public Journey {
 protected:
  /// Once the share sheet is on its way: it offers one of `texts`, and the share is paid.
  void ExpectPaidShare(const std::vector<std::string>& texts) {
    // Gold is read before the share target is tapped, so the payment shows as a difference
    // whatever the steps before have earned or spent.
    const double gold = player.AskServer("/UserInfor/UserInfor")["data"]["gold"];
    player.WaitForText("Enter this code");
    EXPECT_THAT(player.Texts(), testing::Contains(testing::AnyOfArray(texts)));
    player.Tap("Twitter");
    player.Wait(0.5f);
    EXPECT_EQ(player.AskServer("/UserInfor/UserInfor")["data"]["gold"], gold + 200);
  }
};

TEST_F(SharingJourney, ItsNoticeAndTheNetworkNoticeSitBelowTheHubsTopBar) {
  SignInAsGuest(player);
  const Rect topBar = RectTransform::Of(*FindByName("TopBar")).ScreenRect();
  const auto expectBelowTopBar = [&](const char* text) {
    player.WaitUntil([&] { return player.Sees(text); });
    const Ref<GameObject> notice = FindByName("PhoneNotice");
    // Without a notice this leaves the lambda before the pointer is used.
    ASSERT_TRUE(notice);
    const Rect box = RectTransform::Of(*notice->FindChild("Box")).ScreenRect();
    // Screen y grows upwards, so the top edge of the box must lie lower than the bottom edge of
    // the bar.
    EXPECT_LT(box.max.y, topBar.min.y) << text;
  };
  player.Tap("DoShared");
  player.WaitForText("Enter this code");
  player.Tap("Twitter");
  expectBelowTopBar("Shared with Twitter");
  player.Key("N");
  expectBelowTopBar("Network off. Press N to reconnect");
  // The key works as a switch; pressing it again brings the network back.
  player.Key("N");
}

TEST_F(SharingJourney, FromTheCatchScene) {
  SignInAsGuest(player);
  EnterCatchScene(player);
  player.Tap("DoShared");
  ExpectPaidShare(player.Find<ShareSocial>().textShareCatch);
}

TEST_F(SharingJourney, FromTheTrapScene) {
  SignInAsGuest(player);
  EnterTrapScene(player);
  player.Tap("DoShared");
  ExpectPaidShare(player.Find<ShareSocial>().textShareTraps);
}

TEST_F(SharingJourney, FromThePlayScene) {
  SignInAsGuest(player);
  EnterPlayScene(player);
  player.Tap("DoShared");
  ExpectPaidShare(player.Find<ShareSocial>().textShareFeeding);
}

TEST_F(SharingJourney, FromTheNoticeOverARoadMapButNotThroughTheRewardPopup) {
  ReachTournamentsWithATeam(*this);
  StartMatch(player, Tournament::Power);
  PlayMatch(player);
  player.TapWhenReady("Continue");
  player.Wait(1);
  // The game shows it one time in five.
  player.Find<BattleSceneManager>().ShowNotificationShare();
  player.WaitUntil([&] { return player.CanTap("DoShared"); });
  // The place is noted while the button is free, because once the popup covers it only a touch at
  // the bare point can test whether input falls through.
  const Vec2 notice = player.Where("DoShared").at(0).point;

  player.Tap("OpenItemRewardPanel");
  player.Wait(0.5f);
  EXPECT_FALSE(player.Sees("Share and get a gift!"));
  EXPECT_FALSE(player.CanTap("DoShared"));
  // The touch lands where the share button lies under the popup, and no share sheet may open.
  player.Touch(notice);
  player.Wait(0.5f);
  EXPECT_FALSE(player.Sees("Enter this code"));
  player.Tap("JustCloseItemReward");

  player.TapWhenReady("DoShared");
  ExpectPaidShare(player.Find<ShareSocial>().textShareBattle);
  // Once the share is paid, the notice is not offered again.
  EXPECT_FALSE(player.CanTap("DoShared"));
}

}  // namespace
}  // namespace wyldra::test
