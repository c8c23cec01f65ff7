#include <nlohmann/json.hpp>

#include "core/player/UserInforRepository.h"
#include "support/FailureRoads.h"
#include "support/HubSteps.h"
#include "support/ShopSteps.h"
#include "support/TrapSteps.h"
#include "traps/TrapSceneController.h"
#include "traps/TutorialSetTrap.h"

namespace wyldra::test {
namespace {

nlohmann::json ServerTraps(TestPlayer& player) { return player.AskServer("/LogTrap/GetTrapList")["data"]; }

/// The traps that stand, and the ones in hand, are the server's.
void ExpectTheServersField(TestPlayer& player) {
  const std::size_t traps = ServerTraps(player).size();
  const TrapSceneController& scene = player.Find<TrapSceneController>();
  EXPECT_EQ(scene.TrapActiveCount, static_cast<int>(traps));
  EXPECT_EQ(player.Where("ActiveTrap").size(), traps);
  for (const char* kind : {"Traps", "Super Traps", "Flash Traps"}) {
    EXPECT_EQ(player.Find<TrapSceneController>().SupplyOf(kind)->trapNumClient, OwnedOnServer(player, kind))
        << kind;
  }
}

/// A trap set on an earlier visit, and the player back in the hub.
void ArriveWithATrapSet(Sandbox& sandbox) {
  SignInAsGuest(sandbox.player);
  EnterTrapScene(sandbox.player);
  ThrowTrap(sandbox.player, "Traps");
  sandbox.player.Tap("GoToLoadingScene");
  ReachHub(sandbox.player);
}

const bool added = AddFailureRoads({
    {.path = "/LogTrap/Trapping",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           EnterTrapScene(sandbox.player);
         },
     .send = [](TestPlayer& player) { ThrowTrap(player, "Traps"); },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           ExpectTheServersField(player);
           // The first trap's tutorial waits for a trap that the server has set.
           EXPECT_TRUE(TutorialSetTrap::IsUnfinished());
           EXPECT_FALSE(player.Sees("Trap set!"));
         }},
    {.path = "/LogTrap/GetTrapList",
     .arrive = ArriveWithATrapSet,
     .send = EnterTrapScene,
     .matchesServer = [](TestPlayer& player, Mishap) { ExpectTheServersField(player); }},
    // The hub reads the inventory too; this is the trap scene's own reading of its counts.
    {.path = "/Inventory/GetItemList",
     .variant = "InTheTrapScene",
     .arrive = [](Sandbox& sandbox) { SignInAsGuest(sandbox.player); },
     .send = EnterTrapScene,
     .matchesServer = [](TestPlayer& player, Mishap) { ExpectTheServersField(player); }},
    {.path = "/LogTrap/TrapClaimed",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           EnterTrapScene(sandbox.player);
           ThrowTrap(sandbox.player, "Traps");
           sandbox.player.Skip(4 * 3600);
           sandbox.player.WaitForText("Ready!");
         },
     .send = [](TestPlayer& player) { TapPlacedTrap(player); },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           ExpectTheServersField(player);
           EXPECT_EQ(UserInforRepository::Instance->userInfor->numCrystals,
                     player.AskServer("/UserInfor/UserInfor")["data"]["numCrystals"]);
         }},
});

}  // namespace
}  // namespace wyldra::test
