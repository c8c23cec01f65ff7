/*
 * Takes a player through the hub's rewards: the daily calendar, gift codes, the event of the day,
 * achievements, shares and the reminder to come back. The tests move the clock with Skip and, for
 * a later visit, restart through ComeBackAfter. They compare what the screen says with the
 * requests sent and with the wallet, so that a message without a payment, or a payment made twice,
 * is noticed. ExpectWallet takes gold and then diamonds, and the guest begins with 1000 and 50.
 */
#include "core/SceneNames.h"
#include "core/Texts.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/text/Culture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ShareSocial.h"
#include "rewards/achievements/AchievementContent.h"
#include "rewards/daily/DailyButtonItem.h"
#include "rewards/events/EventPopUp.h"
#include "rewards/events/EventRepository.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/RewardSteps.h"

namespace wyldra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class RewardsJourney : public Journey {
 protected:
  // Time passes before the restart, so the game starts up on the later date. With 0 seconds it is
  // just another start on the same day.
  void ComeBackAfter(double seconds) {
    player.Skip(seconds);
    player.Restart();
    ReachHub(player);
  }

  /// The marks on the open calendar's first days.
  std::vector<std::string> Marks(int days) {
    // Each cell becomes a short text: "today" for the focus, "+" for a gift taken and "-" for a
    // day missed, so today's claimed cell reads "today+" and a day still to come reads "". The
    // cells are taken to come in the order of the days.
    std::vector<std::string> marks;
    for (const Ref<DailyButtonItem>& cell : FindAllByType<DailyButtonItem>()) {
      marks.push_back(std::string(cell->focus->IsActive() ? "today" : "") +
                      (cell->clear->IsActive() ? "+" : "") + (cell->missImg->IsActive() ? "-" : ""));
    }
    // Cuts the list to the days asked for, or fills it up with "absent", so a calendar with too
    // few cells fails the comparison plainly.
    marks.resize(days, "absent");
    return marks;
  }
};

TEST_F(RewardsJourney, EachDayPaysOnceAndAMissedDayNever) {
  SignInAsGuest(player);
  ClaimDailyReward(player, 1);
  // The first day's gift is 200 gold.
  ExpectWallet(1200, 50);

  ComeBackAfter(3 * kDay);
  player.Tap("OpenDailyRewardsCanvas");
  player.Wait(0.7f);
  // Three days after the first claim, today is the fourth cell, and the two days between count as
  // missed.
  EXPECT_THAT(Marks(5), ElementsAre("+", "-", "-", "today", ""));
  EXPECT_THAT(player.Audit(), IsEmpty());
  // One cell already claimed, one missed and one still to come: none of the three taps may send a
  // claim, so the count stays at the one from the first day.
  for (const int cell : {0, 1, 4}) player.Tap("ReceiveItem", cell);
  EXPECT_THAT(player.Network().Sent("/Claim"), SizeIs(1));

  player.Tap("ReceiveItem", 3);
  player.TapWhenReady("ClosePopUp");
  player.Wait(0.5f);
  EXPECT_THAT(Marks(5), ElementsAre("+", "-", "-", "today+", ""));
  // A second tap on the gift just taken gets a frame in which it could send something, and the
  // count must still be two.
  player.Tap("ReceiveItem", 3);
  player.Frame();
  EXPECT_THAT(player.Network().Sent("/Claim"), SizeIs(2));
  // The fourth day pays 5 diamonds and no gold.
  ExpectWallet(1200, 55);
}

TEST_F(RewardsJourney, TodaysGiftTappedAgainBeforeItsReplyIsClaimedOnce) {
  SignInAsGuest(player);
  player.TapWhenReady("OpenDailyRewardsCanvas");
  player.Wait(0.7f);
  // The reply stays away until Restore, so the second tap falls while the first claim is still
  // under way.
  player.Network().Delay("/Claim");
  player.Tap("ReceiveItem", 0);
  player.Frame();
  player.Tap("ReceiveItem", 0);
  player.Wait(0.5f);
  player.Network().Restore();
  player.WaitForText("Your gift is already in inventory!!");
  EXPECT_THAT(player.Network().Sent("/Claim"), SizeIs(1));
  // The second tap must be swallowed by the game itself; had it reached the server, the player
  // would read this refusal after a gift that in fact went through.
  EXPECT_FALSE(player.Sees("You have already claimed today's gift"));
  ExpectWallet(1200, 50);
}

TEST_F(RewardsJourney, AGiftRefusedWithoutAReasonSaysTheServerFailed) {
  SignInAsGuest(player);
  player.TapWhenReady("OpenDailyRewardsCanvas");
  player.Wait(0.7f);
  for (const char* reason : {"", "  "}) {
    SCOPED_TRACE(testing::Message() << "reason \"" << reason << "\"");
    // The last argument limits the refusal to one claim. Today's cell stays open after it, which
    // lets the second pass of the loop tap the same gift again.
    player.Network().Answer("/Claim", std::string(R"({"code":"ERROR","desc":")") + reason + "\"}", 1);
    player.Tap("ReceiveItem", 0);
    player.WaitForText(kServerError);
    player.TapWhenReady("ClosePopUp");
    player.Wait(0.5f);
  }
  EXPECT_THAT(Marks(2), ElementsAre("today", ""));
  ExpectWallet(1000, 50);
}

TEST_F(RewardsJourney, TodaysGiftMovesAtMidnightWithTheCalendarClosedOrOpen) {
  SignInAsGuest(player);
  ClaimDailyReward(player, 1);
  // Twelve hours and a minute are enough to cross midnight from the hour at which the journey
  // begins. The calendar is closed meanwhile, so it has to show the new day when it opens.
  player.Skip(12 * kHour + 60);
  player.Tap("OpenDailyRewardsCanvas");
  player.Wait(0.7f);
  EXPECT_THAT(Marks(3), ElementsAre("+", "today", ""));
  player.Tap("ReceiveItem", 1);
  player.WaitForText("Your gift is already in inventory!!");
  player.TapWhenReady("ClosePopUp");
  player.Wait(0.5f);
  // The second day's gift is neither gold nor diamonds, so the wallet stays where the first day
  // left it.
  ExpectWallet(1200, 50);

  // This midnight passes with the calendar open, and the marks must move on without closing it.
  player.Skip(kDay);
  player.Wait(0.1f);
  EXPECT_THAT(Marks(4), ElementsAre("+", "+", "today", ""));
  // Yesterday's cell is claimed already, so the tap adds nothing to the two claims sent so far.
  player.Tap("ReceiveItem", 1);
  player.Frame();
  EXPECT_THAT(player.Network().Sent("/Claim"), SizeIs(2));
  // The third day brings apples, and only apples.
  player.Tap("ReceiveItem", 2);
  player.WaitForText("Your gift is already in inventory!!");
  player.TapWhenReady("ClosePopUp");
  player.Wait(0.5f);
  EXPECT_THAT(Marks(4), ElementsAre("+", "+", "today+", ""));
  ExpectWallet(1200, 50);
}

TEST_F(RewardsJourney, AtMidnightTheOpenCalendarMarksNothingUntilTodaysLogComes) {
  SignInAsGuest(player);
  ClaimDailyReward(player, 1);
  player.Tap("OpenDailyRewardsCanvas");
  player.Wait(0.7f);
  // Held before the day turns, because midnight makes the open calendar ask for its log again.
  player.Network().Hold("GetLogReward");
  player.Skip(kDay);
  player.Wait(0.5f);
  EXPECT_THAT(Marks(3), ElementsAre("", "", "")) << "yesterday's marks, on a slow network";
  // With no log there is no today to claim: the tap sends nothing, and the one claim counted is
  // that of the first day.
  player.Tap("ReceiveItem", 0);
  player.Frame();
  EXPECT_THAT(player.Network().Sent("/Claim"), SizeIs(1));

  player.Network().Restore();
  player.Wait(1);
  EXPECT_THAT(Marks(3), ElementsAre("+", "today", ""));
}

TEST_F(RewardsJourney, AGiftCodeWithTheNetworkCutOnlySaysSo) {
  SignInAsGuest(player);
  player.SetOffline(true);
  RedeemGiftCode(player, "WELCOME");
  player.Wait(1);
  // Either network message will do. What must not appear is the verdict on the code, since no
  // server has looked at it.
  EXPECT_THAT(player.Texts(), Contains(testing::AnyOf(
                                  kNetworkError, "No internet connection, please connect and try again!")));
  EXPECT_FALSE(player.Sees("That did not work. The code may be wrong, out of date or already used."));

  player.SetOffline(false);
  player.Tap("ClosePopUp");
  player.Wait(0.5f);
  // The same code pays now, so the offline try has not used it up.
  RedeemGiftCode(player, "WELCOME");
  EXPECT_TRUE(player.Sees("CONGRATULATIONS!"));
}

TEST_F(RewardsJourney, TheCalendarOpensOnTodayAndExplainsItself) {
  SignInAsGuest(player);
  // After 27 days today is the 28th cell, and the test looks for it without scrolling.
  ComeBackAfter(27 * kDay);
  player.Tap("OpenDailyRewardsCanvas");
  player.Wait(0.7f);
  EXPECT_TRUE(player.Sees("Day 28"));

  player.Tap("OpenDailyRewardsPopUp");
  player.WaitForText("You missed this day.");
  player.TapWhenReady("CloseDailyRewardsPopUp");
  player.Wait(0.7f);
  EXPECT_FALSE(player.Sees("You missed this day."));
}

TEST_F(RewardsJourney, TheEventShowsOnceADayWithItsPicture) {
  // Goes in by hand and stops at the hub, because the test has to see the event before closing it.
  player.TapWhenReady("PlayNowButton");
  WaitForHub(player);
  EXPECT_TRUE(player.Sees("Meadow Festival"));
  EXPECT_EQ(player.Find<EventPopUp>().eventImage->sprite->Size(), Vec2(960, 600));
  // The picture is fetched without any headers, so the player's token does not travel with it.
  EXPECT_THAT(player.Network().Sent("meadow-festival.png").at(0).headers, IsEmpty());
  CloseEventOfTheDay(player);
  EXPECT_FALSE(player.Sees("Meadow Festival"));

  // Eleven hours later it is still the same day and the event stays away; one hour more passes
  // midnight and brings it back.
  for (const auto& [hours, isShown] : {std::pair(11, false), std::pair(1, true)}) {
    player.Skip(hours * kHour);
    player.Restart();
    WaitForHub(player);
    EXPECT_EQ(player.Sees("Meadow Festival"), isShown);
  }
}

TEST_F(RewardsJourney, AnEventThatWaitedForAHubThatClosedShowsInTheNext) {
  // The event's reply is kept back until the settings are open, so that it arrives while the
  // player is busy.
  player.Network().Delay(EventRepository::urlEvent);
  player.TapWhenReady("PlayNowButton");
  player.TapWhenReady("OpenSettingsCanvas");
  player.Wait(1);
  player.Network().Restore();
  player.Wait(1);
  ASSERT_FALSE(player.Sees("Meadow Festival")) << "it waits for the settings";
  // Changing the language leads through the loading scene, which closes the hub the event was
  // waiting for. The event has to survive that and show in the next hub.
  player.Tap("dropdown");
  player.TapWhenReady("German (Deutsch)");
  player.WaitForScene(kLoadingScene);
  WaitForHub(player);
  EXPECT_TRUE(player.Sees("Meadow Festival"));

  CloseEventOfTheDay(player);
  player.Restart();
  WaitForHub(player);
  EXPECT_FALSE(player.Sees("Meadow Festival")) << "once a day";
}

TEST_F(RewardsJourney, AGiftCodePaysTheFirstTimeOnly) {
  SignInAsGuest(player);
  RedeemGiftCode(player, "WELCOME");
  // The 500 and the 20 are the gold and diamonds that the wallet shows below; the other two
  // amounts leave it unchanged.
  for (const char* amount : {"500", "20", "10", "5"}) EXPECT_THAT(player.Texts(), Contains(amount));
  EXPECT_THAT(player.Audit(), IsEmpty());
  player.Tap("CloseRewardPopUp");
  player.Wait(0.5f);
  ExpectWallet(1500, 70);

  RedeemGiftCode(player, "WELCOME");
  EXPECT_FALSE(player.Sees("CONGRATULATIONS!"));
  player.Tap("CloseFailedPopUp");
  player.TapWhenReady("CloseGiftcodePopUp");
  ExpectWallet(1500, 70);
}

TEST_F(RewardsJourney, AchievementsCountTheDaysVisited) {
  SignInAsGuest(player);
  player.Wait(5);
  ComeBackAfter(kDay);
  player.Wait(5);
  // A third start, but on the second day: the count must stay at 2, since it is days that count
  // and not starts.
  ComeBackAfter(0);

  player.Tap("OpenAchievementCanvas");
  player.Wait(0.7f);
  EXPECT_THAT(player.Texts(), Contains(UserInforRepository::Instance->userInfor->userName));
  ASSERT_THAT(FindAllByType<AchievementContent>(), SizeIs(8));
  EXPECT_EQ(AchievementContent::instance->achievementName->text, "Days visited");
  EXPECT_EQ(AchievementContent::instance->value->text, "2");
  EXPECT_EQ(AchievementContent::instance->iconImg->sprite->name, "Login");

  player.Tap("CloseAchievementCanvas");
  EXPECT_THAT(FindAllByType<AchievementContent>(), IsEmpty());
}

TEST_F(RewardsJourney, TheShareSheetGetsTheScreenAndTheReferralCode) {
  SignInAsGuest(player);
  player.Tap("DoShared");
  player.WaitForText("https://wyldra.example\n Enter this code " +
                     UserInforRepository::Instance->userInfor->refCode + " to receive more gifts");
  EXPECT_THAT(player.Texts(), Contains(testing::AnyOfArray(player.Find<ShareSocial>().textShareMain)));

  // The file name ends in png, so the check reads the first bytes to learn the real format.
  const std::string file = ReadFile(Device::CachePath("Wyldra.png")).value();
  EXPECT_THAT(file, StartsWith("\xff\xd8\xff")) << "a JPEG";
  EXPECT_EQ(FindOn<Image>("SharePreview")->sprite->Size(), Vec2(1080, 1920));
  // Looks at one pixel near the edge, midway across the 1080 wide picture. Blue well above red
  // shows that the scene was captured; the margin leaves room for JPEG's small colour errors.
  const Pixel sky = Picture::Decode(file).value().At(540, 4);
  EXPECT_GT(sky.b, sky.r + 50);

  player.Tap("Cancel");
  player.Wait(0.5f);
  EXPECT_FALSE(player.Sees("Enter this code"));
  EXPECT_THAT(player.Network().Sent("/BonusAds"), IsEmpty());
}

TEST_F(RewardsJourney, AShareIsRewardedAgainOnlyAfterItsWait) {
  SignInAsGuest(player);
  ShareTo(player, "Discord");
  // A paid share brings 200 gold and 3 diamonds.
  ExpectWallet(1200, 53);

  ComeBackAfter(kHour / 2);
  ShareTo(player, "Mail");
  EXPECT_TRUE(player.Sees("There is no gift for this share."));
  // Half an hour of the one-hour wait is left, less the few seconds spent on the way. The last
  // digit is left out because it depends on how long the steps took.
  EXPECT_TRUE(player.Sees("0:29:5"));
  player.Tap("ClosePopUp");
  ExpectWallet(1200, 53);

  player.Skip(kHour / 2);
  ShareTo(player, "Instagram");
  ExpectWallet(1400, 56);

  // The time left belongs to that one message.
  player.Find<UserInforRepository>().claimStatusPopup->OpenPopUp("Another message");
  player.Wait(0.5f);
  EXPECT_FALSE(player.Sees("0:29:5"));
}

TEST_F(RewardsJourney, OnlyAPlayerWhoStaysAwayIsReminded) {
  SignInAsGuest(player);
  for (int visit = 0; visit < 2; ++visit) {
    player.Wait(10);
    ComeBackAfter(23 * kHour);
    EXPECT_FALSE(player.Sees("Wyldra Notification!!!"));
  }

  for (const bool isReminded : {true, false}) {
    // The reminder comes up at the first of these two starts only; the same two hours once more
    // must not repeat it.
    player.Skip(2 * kHour);
    player.Restart();
    player.Frame();
    EXPECT_EQ(player.Sees("Wyldra Notification!!!"), isReminded);
  }
}

}  // namespace
}  // namespace wyldra::test
