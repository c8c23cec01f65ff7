#include "battle/requests/BattleSummaryRepository.h"
#include "battle/requests/UnsavedBattleResults.h"
#include "catching/rings/RingCount.h"
#include "catching/rings/UnreportedRings.h"
#include "core/Texts.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "support/BattleSteps.h"
#include "support/CatchSteps.h"
#include "support/FailureRoads.h"
#include "support/HubSteps.h"
#include "support/ShopSteps.h"

namespace wyldra::test {
namespace {

bool IsRefusal(Mishap mishap) {
  return mishap == Mishap::RefusedWithReason || mishap == Mishap::RefusedWithoutReason;
}

bool SeesAResult(TestPlayer& player) { return player.Sees("VICTORY!") || player.Sees("DEFEAT"); }

/// The wallet on screen is the server's.
void ExpectTheRecordHeldIsTheServers(TestPlayer& player) {
  player.Wait(2);
  const nlohmann::json record = player.AskServer("/UserInfor/UserInfor")["data"];
  EXPECT_EQ(UserInforRepository::Instance->userInfor->gold, record["gold"].get<double>());
  EXPECT_EQ(UserInforRepository::Instance->userInfor->diamond, record["diamond"].get<double>());
}

/// Out of rings in the catch scene, with the offer open.
void RunOutOfRings(Sandbox& sandbox) {
  sandbox.EditWorld("starter.json", [](nlohmann::json& starter) { starter["items"] = {{"Ring", 2}}; });
  SignInAsGuest(sandbox.player);
  EnterCatchScene(sandbox.player);
  for (int ring = 0; ring < 2; ++ring) ThrowRing(sandbox.player);
  sandbox.player.WaitForText("Out of rings!");
}

void WatchPayingAdvert(TestPlayer& player) {
  player.Tap("ShowRewardedAd");
  // Offline, no advert plays.
  player.Wait(1);
  if (IsAdvertShowing()) WatchAdvert(player);
}

const bool added = AddFailureRoads({
    {.path = "/Battle/CreateBattle",
     .arrive =
         [](Sandbox& sandbox) {
           ReachTournamentsWithATeam(sandbox);
           PickTeam(sandbox.player, Tournament::Speed);
         },
     .send = [](TestPlayer& player) { player.TapWhenReady("CreateBattle"); },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           // No match is fielded that the server did not create, and the player can ask again.
           player.Wait(4);
           EXPECT_FALSE(FindByTag("Pet"));
           player.TapWhenReady("CreateBattle");
           WaitForMatch(player);
         }},

    {.path = "/Battle/SaveResultBattle",
     .arrive =
         [](Sandbox& sandbox) {
           ReachTournamentsWithATeam(sandbox);
           StartMatch(sandbox.player, Tournament::Speed);
         },
     .send = [](TestPlayer& player) { PlayMatch(player); },
     .matchesServer =
         [](TestPlayer& player, Mishap mishap) {
           // Once the network is back, a result that the server has not taken is sent again and shown.
           if (IsRefusal(mishap) || mishap == Mishap::LostAfterActing) {
             player.Wait(8);
             EXPECT_FALSE(SeesAResult(player)) << "the server paid nothing that this reply shows";
           } else {
             player.WaitUntil([&] { return SeesAResult(player) || IsAdvertShowing(); }, 10);
             SkipAdvert(player);
             EXPECT_TRUE(SeesAResult(player));
           }
           EXPECT_TRUE(GamePlayerPrefs::getInstant().GetUnsavedBattleResults().empty());
           ExpectTheRecordHeldIsTheServers(player);
         }},

    {.path = "/Battle/GetBattleSumary",
     .arrive =
         [](Sandbox& sandbox) {
           // A battle fought first, so that the totals are not those of a new player.
           ReachTournamentsWithATeam(sandbox);
           StartMatch(sandbox.player, Tournament::Speed);
           PlayMatch(sandbox.player);
           OpenReward(sandbox.player);
           sandbox.player.TapWhenReady("CloseItemRewardPanel");
           sandbox.player.TapWhenReady("GoToLoadingScene");
           WaitForHub(sandbox.player);
         },
     .send = [](TestPlayer& player) { ReachTournaments(player); },
     .matchesServer =
         [](TestPlayer& player, Mishap mishap) {
           player.Wait(8);
           const std::optional<BattleSummaryResponse>& shown = BattleSummaryRepository::Instance->response;
           // A refusal leaves the totals of the last fetch, and this scene had none.
           if (IsRefusal(mishap)) {
             EXPECT_FALSE(shown.has_value());
             return;
           }
           ASSERT_TRUE(shown.has_value());
           const nlohmann::json totals = player.AskServer("/Battle/GetBattleSumary", "POST")["data"];
           EXPECT_EQ(shown->data.totalSpeedBattle, totals["totalSpeedBattle"].get<int>());
           EXPECT_EQ(shown->data.totalSpeedBattleWin, totals["totalSpeedBattleWin"].get<int>());
         }},

    // The coin shop's advert.
    {.path = "/BonusAds/BonusAds",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           sandbox.player.TapWhenReady("OpenIAPcanvas");
           sandbox.player.Wait(1);
         },
     .send = WatchPayingAdvert,
     .matchesServer = [](TestPlayer& player, Mishap) { ExpectTheRecordHeldIsTheServers(player); }},

    // The out-of-rings offer's advert. Its path names the same endpoint in other words, so that its cases
    // have names of their own.
    {.path = "/BonusAds/BonusAds?transactionId=",
     .arrive = RunOutOfRings,
     .send = WatchPayingAdvert,
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           player.Wait(2);
           // The server counts the rings thrown here as held until they are reported.
           EXPECT_EQ(RingCount::instants->ringCountNumber + UnreportedRings::Load().thrown,
                     OwnedOnServer(player, "Ring"));
         }},
});

}  // namespace
}  // namespace wyldra::test
