/*
 * Checks that the trap scene stays in step with the server when a placement, a claim or an
 * inventory reading is refused, stalls, fails or loses its reply. A test first arranges the
 * outcome for a URL on the scripted network, then plays the throw or the tap, and then compares
 * the traps standing, the counts in hand or the wallet with the expected or the server's own
 * values. A held request needs Restore before the story can go on.
 */
#include "core/Texts.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "platform/text/Localization.h"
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
    // The four hours pass on the wall clock, which the bundled server shares, so both sides find
    // the trap ready without frames being run for them.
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
  // With the inventory held, no fresh count can arrive, so the 2 in hand below is the game's own
  // count with the thrown trap put back.
  player.Network().Hold("/GetItemList");
  ThrowTrap(player, "Flash Traps");
  EXPECT_TRUE(player.Sees("Not today"));
  EXPECT_THAT(player.Where("ActiveFlashTrap"), IsEmpty());
  EXPECT_EQ(Standing(), 0);
  EXPECT_EQ(InHand("Flash Traps"), 2);
}

TEST_F(TrapRequestsTest, AnUnreportedTrapCountsDownItsOwnTimeAndCannotBeBought) {
  Enter();
  player.Network().Hold("/Trapping");
  ThrowTrap(player, "Flash Traps");
  // The server's reply to the placement is held, so this countdown can only be the game's own.
  EXPECT_TRUE(player.Sees("0:4:5"));
  TapPlacedTrap(player, "ActiveFlashTrap");
  player.Tap("ClaimTrapByDiamond");
  player.WaitForText("Can't collect traps right now!");

  CloseMessage();
  // The second round expects the translated entry, which shows that the message is looked up and
  // not fixed in English.
  Localization::Select(1);
  TapPlacedTrap(player, "ActiveFlashTrap");
  player.Tap("ClaimTrapByDiamond");
  player.WaitForText(Localization::Entry(kGuiMain, "Can't collect traps right now!"));
}

TEST_F(TrapRequestsTest, ARefusedInventoryDoesNotStopTheNextReport) {
  Enter();
  player.Network().Answer("/GetItemList", kRefusal);
  // The refused reading of the counts says so once, and is asked for again quietly.
  ThrowTrap(player, "Traps");
  player.WaitForText("Not today");
  CloseMessage();
  // ThrowTrap closes the tutorial only if it can be tapped at that moment. Here the message lay
  // over it, so it is closed by hand once the message is gone.
  player.TapWhenReady("CloseTutClaimTrap");
  ThrowTrap(player, "Flash Traps");
  EXPECT_FALSE(player.Sees("Not today"));
  EXPECT_THAT(ServerTraps(), SizeIs(2));
}

TEST_F(TrapRequestsTest, ARefusedClaimIsNoEmptyTrapAndCanBeTriedAgain) {
  SetAReadyTrap();
  // Refused once only: the second tap reaches the real server, which then gives up the trap.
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
  // The reply is made up, so the catch does not depend on the win chance. The underscore in the
  // name must reach the screen as a blank.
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

  // Letting the held claim through brings its result popup, which CollectTrap needs. Only after
  // that does a throw count again.
  player.Network().Restore();
  CollectTrap(player);
  ThrowTrap(player, "Traps");
  EXPECT_EQ(Standing(), 1);
}

/// How a request can end without a reply: the server may or may not have acted on it.
struct NoReply {
  const char* name;
  std::function<void(ScriptedNetwork&, const std::string&)> arrange;
  bool serverActs;
  const char* message;
};

// The lost reply must stay last: the claim test leaves its loop there, because the trap is then
// gone, and the diamond test picks it by index 3.
const NoReply kNoReplies[] = {
    {"an HTTP error", [](ScriptedNetwork& net, const std::string& url) { net.Fail(url, 500, 1); }, false,
     kServerError},
    {"a transport error", [](ScriptedNetwork& net, const std::string& url) { net.Fail(url, 0, 1); }, false,
     kNetworkError},
    {"a stall", [](ScriptedNetwork& net, const std::string& url) { net.Hold(url); }, false, kNetworkError},
    {"a lost reply", [](ScriptedNetwork& net, const std::string& url) { net.Lose(url, 1); }, true,
     kNetworkError},
};

TEST_F(TrapRequestsTest, APlacementWithoutAReplyLeavesTheFieldAndCountsAsTheServerHoldsThem) {
  // So that no tutorial stands under the message.
  GamePlayerPrefs::getInstant().SaveToturialPetTrap(1);
  Enter();
  // The server's count of ordinary traps, or 0 when the inventory does not list them.
  const auto serverCount = [&] {
    const nlohmann::json items = player.AskServer("/Inventory/GetItemList")["data"];
    for (const nlohmann::json& item : items)
      if (item["name"] == "Traps") return item["quality"].get<int>();
    return 0;
  };
  for (const NoReply& outcome : kNoReplies) {
    SCOPED_TRACE(outcome.name);
    const std::size_t before = ServerTraps().size();
    outcome.arrange(player.Network(), "/Trapping");
    ThrowTrap(player, "Traps");
    // A stall ends only when the game gives up waiting, so this allows 40 seconds in place of the
    // usual 20.
    player.WaitForText(outcome.message, 40);
    player.Network().Restore();
    CloseMessage();
    // Only the lost reply adds a trap, so the four rounds leave 0 + 0 + 0 + 1 = 1 standing for the
    // claim at the end.
    EXPECT_EQ(ServerTraps().size(), before + (outcome.serverActs ? 1 : 0));
    EXPECT_EQ(Standing(), static_cast<int>(ServerTraps().size()));
    EXPECT_EQ(player.Where("ActiveTrap").size(), ServerTraps().size());
    EXPECT_EQ(InHand("Traps"), serverCount());
  }

  // The trap that the server set is the one that stands, and it opens.
  player.Skip(4 * 3600);
  player.WaitForText("Ready!");
  TapPlacedTrap(player);
  CollectTrap(player);
  EXPECT_THAT(ServerTraps(), IsEmpty());
  EXPECT_EQ(Standing(), 0);
}

TEST_F(TrapRequestsTest, AClaimWithoutAReplyLeavesTheTrapAsTheServerHoldsIt) {
  SetAReadyTrap();
  for (const NoReply& outcome : kNoReplies) {
    SCOPED_TRACE(outcome.name);
    outcome.arrange(player.Network(), "/TrapClaimed");
    TapPlacedTrap(player);
    player.WaitForText(outcome.message, 40);
    player.Network().Restore();
    CloseMessage();
    // The server has carried out this claim, so the checks for a trap that still stands no longer
    // apply. Those after the loop expect it gone.
    if (outcome.serverActs) break;
    EXPECT_EQ(Standing(), 1);
    EXPECT_THAT(player.Where("ActiveTrap"), SizeIs(1));
    EXPECT_THAT(ServerTraps(), SizeIs(1));
  }
  EXPECT_EQ(Standing(), 0);
  EXPECT_THAT(player.Where("ActiveTrap"), IsEmpty());
  EXPECT_THAT(ServerTraps(), IsEmpty());
  EXPECT_EQ(UserInforRepository::Instance->userInfor->numCrystals, ServerPlayer()["numCrystals"]);
  // One request for each outcome: the game does not repeat a failed claim by itself.
  EXPECT_THAT(player.Network().Sent("/TrapClaimed"), SizeIs(std::size(kNoReplies)));
}

TEST_F(TrapRequestsTest, ADiamondOpeningWhoseReplyIsLostShowsTheWalletAsTheServerHoldsIt) {
  Enter();
  ThrowTrap(player, "Traps");
  kNoReplies[3].arrange(player.Network(), "/TrapClaimed");
  TapPlacedTrap(player);
  player.Tap("ClaimTrapByDiamond");
  player.WaitForText(kNetworkError);
  CloseMessage();
  // Below 50 proves that the server took the payment although its reply was lost. The next line
  // then proves that the game learned of it.
  EXPECT_LT(ServerPlayer()["diamond"].get<float>(), 50);
  EXPECT_EQ(UserInforRepository::Instance->userInfor->diamond, ServerPlayer()["diamond"].get<float>());
  EXPECT_EQ(Standing(), 0);
  EXPECT_THAT(player.Where("ActiveTrap"), IsEmpty());
}

}  // namespace
}  // namespace wyldra::test
