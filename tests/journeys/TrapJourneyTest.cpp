/*
 * Plays the trap scene by touch and compares what the screen shows with what the server and the
 * saved preferences hold. A test sets its odds or starting diamonds first if it needs them, then
 * calls Enter, throws traps and claims them through the popups. ServerTraps reads the server's
 * list while Standing counts the traps in the scene, so a disagreement between the two fails.
 */
#include "support/TrapJourney.h"

#include "core/SceneNames.h"
#include "core/Texts.h"
#include "core/player/GamePlayerPrefs.h"

namespace wyldra::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(TrapJourney, AFirstTrapThrownOfflineLeavesItsTutorialForTheTrapThatIsSet) {
  Enter();
  player.WaitForText("Touch one and swipe it up!");
  player.SetOffline(true);
  ThrowTrap(player, "Traps");
  player.WaitForText("No internet connection");
  EXPECT_FALSE(player.Sees("Trap set!"));
  EXPECT_FALSE(player.Sees(kNetworkError));
  player.SetOffline(false);
  player.TapWhenReady("ClosePopUp");
  // The pause gives a late "Trap set!" or a late trap time to appear, so that the checks of
  // absence below mean something.
  player.Wait(1);
  EXPECT_FALSE(player.Sees("Trap set!")) << "nothing stands";
  EXPECT_EQ(Standing(), 0);
  EXPECT_THAT(ServerTraps(), IsEmpty());
  EXPECT_EQ(InHand("Traps"), 3);
  EXPECT_EQ(GamePlayerPrefs::getInstant().GetToturialPetTrap(), 0);
  EXPECT_TRUE(player.Sees("Touch one and swipe it up!")) << "the first trap is still to be thrown";

  // Back online, the trap is set, and the tutorial speaks of it once.
  const Vec2 from = TrapInHand("Traps");
  player.Swipe(from, from + Vec2{0, 500}, 0.25f);
  player.WaitForText("Trap set!");
  EXPECT_FALSE(player.Sees("Touch one and swipe it up!"));
  EXPECT_THAT(ServerTraps(), SizeIs(1));
  EXPECT_EQ(Standing(), 1);
  player.TapWhenReady("CloseTutClaimTrap");
  EXPECT_EQ(GamePlayerPrefs::getInstant().GetToturialPetTrap(), 1);
}

TEST_F(TrapJourney, ATrapIsSetFoundAgainAfterARestartAndClaimedFourHoursLater) {
  SetWinPercent(100);
  Enter();
  player.WaitForText("Touch one and swipe it up!");
  ThrowTrap(player, "Traps");
  EXPECT_EQ(GamePlayerPrefs::getInstant().GetToturialPetTrap(), 1);
  EXPECT_TRUE(player.Sees("3:59:5"));
  EXPECT_EQ(InHand("Traps"), 2);
  ASSERT_THAT(ServerTraps(), SizeIs(1));

  player.Restart();
  // 14340 seconds, one minute short of four hours, so the countdown must read 0:0: and some
  // seconds; the 60 seconds skipped later bring it to "Ready!".
  player.Skip(4 * 3600 - 60);
  ReachHub(player);
  EnterTrapScene(player);
  EXPECT_TRUE(player.Sees("0:0:"));
  EXPECT_EQ(Standing(), 1);
  player.Skip(60);
  player.WaitForText("Ready!");
  EXPECT_THAT(player.Audit(), IsEmpty());

  // Read before the claim, because the reward text is compared with the difference: 100 before and
  // 130 after would need "+30".
  const int crystalsBefore = ServerPlayer()["numCrystals"];
  TapPlacedTrap(player);
  EXPECT_THAT(player.Network().Sent("/TrapClaimed").at(0).url, HasSubstr("isClaimByDiamond=False"));
  const nlohmann::json pets = player.AskServer("/Pets/GetListPetOfUser")["data"];
  ASSERT_THAT(pets, SizeIs(2));
  EXPECT_TRUE(player.Sees(pets[1]["name"].get<std::string>()));
  EXPECT_TRUE(player.Sees("Strength: " + pets[1]["power"].dump()));
  EXPECT_THAT(player.Audit(), IsEmpty());
  player.TapWhenReady("Continue");
  player.WaitForText("+" + std::to_string(ServerPlayer()["numCrystals"].get<int>() - crystalsBefore));
  player.TapWhenReady("Collect");
  player.Wait(2);
  EXPECT_THAT(player.Where("ActiveTrap"), IsEmpty());
  EXPECT_THAT(ServerTraps(), IsEmpty());
  EXPECT_EQ(GamePlayerPrefs::getInstant().GetPetCaught(), 1);

  player.Tap("GoToLoadingScene");
  ReachHub(player);
}

TEST_F(TrapJourney, DiamondsOpenATrapEarlyAndMakeRoomForAFourth) {
  SetWinPercent(0);
  EditWorld("starter.json", [](nlohmann::json& starter) { starter["diamonds"] = 10; });
  Enter();
  for (const char* kind : {"Traps", "Super Traps", "Flash Traps", "Traps"}) ThrowTrap(player, kind);
  // Four throws make three requests: with three traps standing the fourth is not sent, and it
  // costs nothing, so Traps falls from 3 to 2 rather than to 1.
  EXPECT_THAT(player.Network().Sent("/Trapping"), SizeIs(3));
  EXPECT_EQ(InHand("Traps"), 2);

  TapPlacedTrap(player);
  player.Tap("CloseTimeCheckPopUp");
  player.Wait(1);
  TapPlacedTrap(player);
  player.Tap("ClaimTrapByDiamond");
  EXPECT_FALSE(CollectTrap(player));
  EXPECT_EQ(ServerPlayer()["diamond"], 0);
  EXPECT_EQ(GamePlayerPrefs::getInstant().GetPetCaught(), 0);

  TapPlacedTrap(player, "ActiveFlashTrap");
  player.Tap("ClaimTrapByDiamond");
  player.WaitForText("You have not enough diamond!");
  // Still the one claim from before: opening the first trap took the ten diamonds, and the second
  // attempt is turned down without a request.
  EXPECT_THAT(player.Network().Sent("/TrapClaimed"), SizeIs(1));
  player.TapWhenReady("ClosePopUp");
  player.Wait(1);

  ThrowTrap(player, "Traps");
  EXPECT_EQ(Standing(), 3);
  EXPECT_THAT(ServerTraps(), SizeIs(3));
}

TEST_F(TrapJourney, AKindThatHasRunOutLeadsToTheShopAndBack) {
  Enter();
  ThrowTrap(player, "Super Traps");
  player.Touch(TrapInHand("Super Traps"));
  player.WaitForScene(kMainScene);
  player.TapWhenReady("CloseItemShopCanvas");
  player.WaitForScene(kTrapScene);
  // The trap set before the visit to the shop may take a moment to stand again, hence a wait
  // instead of a direct check.
  player.WaitUntil([&] { return Standing() == 1; });
}

}  // namespace
}  // namespace wyldra::test
