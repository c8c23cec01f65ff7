#include "core/Texts.h"
#include "support/TrapJourney.h"

namespace wyldra::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr char kRefusal[] = R"({"code": "ERROR", "desc": "Not today"})";

class TrapRequestsTest : public TrapJourney {
 protected:
  void SetAReadyTrap() {
    Enter();
    ThrowTrap(player, "Traps");
    player.Skip(4 * 3600);
    player.WaitForText("Ready!");
  }

  void CloseMessage() {
    player.TapWhenReady("ClosePopUp");
    player.Wait(2);
  }
};

TEST_F(TrapRequestsTest, ARefusedPlacementGivesTheTrapBack) {
  Enter();
  player.Network().Answer("/Trapping", kRefusal);
  player.Network().Hold("/GetItemList");
  ThrowTrap(player, "Flash Traps");
  EXPECT_TRUE(player.Sees("This trap could not be set."));
  EXPECT_THAT(player.Where("ActiveFlashTrap"), IsEmpty());
  EXPECT_EQ(Standing(), 0);
  EXPECT_EQ(InHand("Flash Traps"), 2);
}

TEST_F(TrapRequestsTest, AnUnreportedTrapCountsDownItsOwnTimeAndCannotBeBought) {
  Enter();
  player.Network().Hold("/Trapping");
  ThrowTrap(player, "Flash Traps");
  EXPECT_TRUE(player.Sees("0:4:5"));
  TapPlacedTrap(player, "ActiveFlashTrap");
  player.Tap("ClaimTrapByDiamond");
  player.WaitForText("Can't collect traps right now!");
}

TEST_F(TrapRequestsTest, ARefusedInventoryDoesNotStopTheNextReport) {
  Enter();
  player.Network().Answer("/GetItemList", kRefusal);
  ThrowTrap(player, "Traps");
  ThrowTrap(player, "Flash Traps");
  EXPECT_THAT(ServerTraps(), SizeIs(2));
}

TEST_F(TrapRequestsTest, ARefusedClaimIsNoEmptyTrapAndCanBeTriedAgain) {
  SetAReadyTrap();
  player.Network().Answer("/TrapClaimed", kRefusal, 1);
  TapPlacedTrap(player);
  EXPECT_TRUE(player.Sees("Not today"));
  CloseMessage();
  EXPECT_FALSE(player.Sees("Empty!"));
  EXPECT_EQ(Standing(), 1);

  TapPlacedTrap(player);
  CollectTrap(player);
  EXPECT_THAT(ServerTraps(), IsEmpty());
}

TEST_F(TrapRequestsTest, ATrappedSpeciesReadsAsWords) {
  SetAReadyTrap();
  player.Network().Answer(
      "/TrapClaimed",
      R"({"code":"OK","data":{"pet":{"name":"Wild_Boar","rarity":"Common"},"logTrap":{"isWin":"true"}}})", 1);
  TapPlacedTrap(player);
  player.WaitForText("Wild Boar");
  EXPECT_TRUE(CollectTrap(player));
}

TEST_F(TrapRequestsTest, AClaimOutlivesItsTrap) {
  SetAReadyTrap();
  player.Network().Hold("/TrapClaimed");
  TapPlacedTrap(player);
  ThrowTrap(player, "Traps");
  EXPECT_EQ(Standing(), 0) << "nothing is thrown while a claim is under way";
  player.Wait(1);
  EXPECT_THAT(player.Where("ActiveTrap"), IsEmpty());

  player.Network().Restore();
  CollectTrap(player);
  ThrowTrap(player, "Traps");
  EXPECT_EQ(Standing(), 1);
}

TEST_F(TrapRequestsTest, AFailedClaimFreesTheScreenAndIsNotSentTwice) {
  SetAReadyTrap();
  player.Network().Fail("/TrapClaimed");
  TapPlacedTrap(player);
  EXPECT_TRUE(player.Sees(kNetworkError));
  player.Tap("ClosePopUp");
  player.Wait(0.5f);
  TapPlacedTrap(player);
  EXPECT_THAT(player.Network().Sent("/TrapClaimed"), SizeIs(1));
  ThrowTrap(player, "Traps");
  EXPECT_EQ(Standing(), 1);
}

}  // namespace
}  // namespace wyldra::test
