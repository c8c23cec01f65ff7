// The daily calendar, the gift code.
#include "core/player/UserInforRepository.h"
#include "rewards/daily/GetListRewardsRepository.h"
#include "rewards/daily/GetLogRewardRepository.h"
#include "support/FailureRoads.h"
#include "support/HubSteps.h"
#include "support/RewardSteps.h"

namespace wyldra::test {
namespace {

void SignedIn(Sandbox& sandbox) { SignInAsGuest(sandbox.player); }

// Both the sending step of one road and a helper of the check below. The wait gives the canvas
// time to open before anything on it is used.
void OpenCalendar(TestPlayer& player) {
  player.TapWhenReady("OpenDailyRewardsCanvas");
  player.Wait(0.7f);
}

/// The calendar shows the server's gifts and today's mark from the server's log, and the wallet is the
/// server's.
void CalendarAsServer(TestPlayer& player, Mishap) {
  player.WaitForScene("MainScene");
  player.Wait(1);
  // Some roads reach this point with the calendar already open and others without it. The close
  // button tells which, so the calendar is opened only when it is not showing.
  if (!player.CanTap("CloseDailyRewardsCanvas")) OpenCalendar(player);
  const nlohmann::json gifts = player.AskServer("/AttendanceRewards/GetList")["data"];
  EXPECT_EQ(GetListRewardsRepository::instance->reponses.data.size(), gifts.size());
  const nlohmann::json log = player.AskServer("/AttendanceRewards/GetLogReward", "POST")["data"];
  // Days count from 1 and the list from 0, so on day 3 today's mark is at index 2. StatusOf takes
  // the day itself, without the subtraction.
  const int today = log["toDay"];
  EXPECT_EQ(GetLogRewardRepository::StatusOf(today), static_cast<DayStatus>(log["dateReceivedList"][today - 1]));
  // A gift credited on one side only would show up here, even when today's mark agrees.
  ExpectServersWallet(player);
}

/// A refusal of the code, with or without a reason, is the gift code's own popup.
std::string GiftCodeWords(Mishap mishap) {
  // Other mishaps, such as a lost reply, fall through to the default message.
  const bool refused = mishap == Mishap::RefusedWithReason || mishap == Mishap::RefusedWithoutReason;
  return refused ? std::string("That did not work. The code may be wrong, out of date or already used.")
                 : DefaultWords(mishap);
}

// The reward log has two roads, one for the request sent on coming back and one for the request
// sent by opening the calendar. The variant gives the first one's cases names of their own.
const bool added = AddFailureRoads({
    {.path = "/AttendanceRewards/GetList", .arrive = SignedIn, .send = ComeBack, .matchesServer = CalendarAsServer},
    {.path = "/AttendanceRewards/GetLogReward",
     .variant = "AtTheStart",
     .arrive = SignedIn,
     .send = ComeBack,
     .matchesServer = CalendarAsServer},
    {.path = "/AttendanceRewards/GetLogReward",
     .arrive = SignedIn,
     .send = OpenCalendar,
     .matchesServer = CalendarAsServer},
    {.path = "/AttendanceRewards/Claim",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           // The gift can be tapped only on an open calendar, so the opening belongs to arriving
           // and not to the request under test.
           OpenCalendar(sandbox.player);
         },
     .send = [](TestPlayer& player) { player.Tap("ReceiveItem", 0); },
     .matchesServer = CalendarAsServer},
    {.path = "/GiftCode/RetrieveGiftCode",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           sandbox.player.TapWhenReady("OpenGiftcodePopup");
         },
     .send = [](TestPlayer& player) { RedeemGiftCode(player, "WELCOME"); },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           player.Wait(1);
           ExpectServersWallet(player);
         },
     .words = GiftCodeWords,
     .close = [](Mishap mishap) {
       // The button follows from the text: a refusal shows the gift code's own popup, closed by
       // CloseFailedPopUp, and any other mishap shows the default one, closed by ClosePopUp. This
       // works only while the two texts differ.
       return GiftCodeWords(mishap) == DefaultWords(mishap) ? "ClosePopUp" : "CloseFailedPopUp";
     }},
});

}  // namespace
}  // namespace wyldra::test
