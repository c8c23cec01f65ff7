/*
 * Checks the daily reward calendar: what its cells show, when the log of received days is fetched,
 * and what becomes of a claim that is refused or loses its reply. The tests sign in, open the
 * calendar through OpenCalendar, tap a cell's button and then compare the cells with the requests
 * the network has recorded. The counts of log requests matter as much as the display, since a log
 * already held must not be fetched again on each return to the hub.
 */
#include "core/Texts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/daily/DailyButtonItem.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/RewardSteps.h"

namespace wyldra::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class DailyRewardsTest : public Journey {
 protected:
  std::vector<Ref<DailyButtonItem>> OpenCalendar() {
    player.TapWhenReady("OpenDailyRewardsCanvas");
    player.Wait(0.7f);
    return FindAllByType<DailyButtonItem>();
  }

  // Pausing and resuming sends the game back through the loading scene, so the hub starts afresh.
  void ReturnToHub() {
    player.Pause();
    player.Resume();
    player.WaitForScene("LoadingScene");
    ReachHub(player);
  }
};

TEST_F(DailyRewardsTest, DaysOutsideTheLogShowTheirGiftAndCannotBeClaimed) {
  player.Network().Answer("/GetLogReward", R"({"data":{"dateReceivedList":[2],"toDay":9}})");
  // Day 0 and the smallest 32-bit integer lie below the first day, and from the latter even
  // subtracting one would overflow. Day 2 is in the received list. So none of the three may be
  // claimed.
  player.Network().Answer("/AttendanceRewards/GetList", R"({"code":"OK","data":[
      {"day":0,"claimType":"Coin","coinType":"Gold","coin":500},
      {"day":-2147483648,"claimType":"Item","itemName":"Apple","coin":7,"quanlity":2},
      {"day":2,"itemName":"Unheard of"}]})");
  SignInAsGuest(player);
  const auto cells = OpenCalendar();
  ASSERT_THAT(cells, SizeIs(3));
  // An item shows its quantity, 2, and not the 7 coins sent with it. The entry without a claim
  // type has no amount and a name nobody knows, hence 0 and the plain gift picture.
  const std::pair<const char*, const char*> expected[] = {{"500", "Gold"}, {"2", "Apple"}, {"0", "gift"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cells[i]->count->text, expected[i].first);
    EXPECT_EQ(cells[i]->itemIcon->sprite->name, expected[i].second);
    player.Tap("ReceiveItem", i);
  }
  EXPECT_THAT(player.Network().Sent("/Claim"), IsEmpty());
}

TEST_F(DailyRewardsTest, TheHubAsksForTheLogUntilItHasOne) {
  // At the hub's start, which is told, and again once the message is closed, which is not.
  player.Network().Fail("/GetLogReward", 500, 2);
  SignInAsGuest(player);
  EXPECT_TRUE(player.Sees(kServerError));
  player.Tap("ClosePopUp");
  player.Wait(0.5f);
  EXPECT_FALSE(player.CanTap("ClosePopUp"));
  CloseEventOfTheDay(player);
  // And as the calendar opens, which brings it.
  const auto cells = OpenCalendar();
  EXPECT_FALSE(player.CanTap("ClosePopUp"));
  EXPECT_TRUE(cells[0]->focus->IsActive());
  player.Tap("CloseDailyRewardsCanvas");
  player.Wait(0.7f);

  ReturnToHub();
  ReturnToHub();
  // Two failed requests and the one that succeeded; the two returns to the hub added none.
  EXPECT_THAT(player.Network().Sent("/GetLogReward"), SizeIs(3));
  EXPECT_THAT(player.Network().Sent("/Claim"), IsEmpty());
  ClaimDailyReward(player, 1);
}

TEST_F(DailyRewardsTest, ARefusedClaimGivesItsReason) {
  SignInAsGuest(player);
  const auto cells = OpenCalendar();
  player.Network().Answer("/Claim", R"({"code":"LATER","desc":"Not yet"})");
  player.Tap("ReceiveItem");
  player.Wait(2.5f);
  EXPECT_TRUE(player.Sees("Not yet"));
  EXPECT_FALSE(cells[0]->clear->IsActive());
}

TEST_F(DailyRewardsTest, AClaimWithoutAReplySaysSoAndTheCalendarRereadsTheLog) {
  SignInAsGuest(player);
  const auto cells = OpenCalendar();
  std::vector<Miscarriage> failures = Miscarriages(player.Network(), "/Claim");
  // Has to come last: here the server grants the claim and only the reply is lost, so the day is
  // taken afterwards, while the other cases need it still open.
  failures.push_back({"granted, reply lost", [&] { LoseRepliesAfterServing(player.Network(), "/Claim"); },
                      0.5f, kNetworkError});
  for (const Miscarriage& failure : failures) {
    SCOPED_TRACE(failure.what);
    const std::size_t logs = player.Network().Sent("/GetLogReward").size();
    failure.arrange();
    player.Tap("ReceiveItem");
    player.Wait(failure.seconds);
    EXPECT_TRUE(player.Sees(failure.message));
    // Without a reply the game cannot know whether the claim went through, so each failure must
    // cause exactly one new look at the log.
    EXPECT_THAT(player.Network().Sent("/GetLogReward"), SizeIs(logs + 1));
    player.Tap("ClosePopUp");
    player.Wait(0.5f);
    player.Network().Restore();
  }
  EXPECT_TRUE(cells[0]->clear->IsActive()) << "the last one was granted";
  ExpectWallet(1200, 50);
  player.Tap("ReceiveItem");
  player.Frame();
  // Still the five claims of the loop, one for each failure; the tap on the cleared day sent
  // nothing.
  EXPECT_THAT(player.Network().Sent("/Claim"), SizeIs(5));
}

TEST_F(DailyRewardsTest, TheCalendarCatchesUpWithANewDay) {
  SignInAsGuest(player);
  // A day passes with the hub left open and no restart, so opening the calendar must itself bring
  // in day 2.
  player.Skip(24 * 3600);
  OpenCalendar();
  player.Tap("CloseDailyRewardsCanvas");
  player.Wait(0.7f);
  ClaimDailyReward(player, 2);
}

}  // namespace
}  // namespace wyldra::test
