// The requests that the game sends by itself on its way to the hub, and the records that the hub loads.
#include "core/player/ItemRepository.h"
#include "core/player/PetStorageRepository.h"
#include "rewards/achievements/AchievementRepository.h"
#include "support/FailureRoads.h"
#include "support/HubSteps.h"

namespace wyldra::test {
namespace {

// Serves the roads whose request goes out again by itself when the player comes back, so arriving
// needs no more than a signed-in guest.
void SignedIn(Sandbox& sandbox) { SignInAsGuest(sandbox.player); }

/// The hub's records and displays are the server's once the player has closed the message.
void HubAsServer(TestPlayer& player, Mishap) {
  // Nothing below means anything before the hub is up, so the check waits for its scene and then a
  // second more for the records to arrive and be drawn.
  player.WaitForScene("MainScene");
  player.Wait(1);
  ExpectServersWallet(player);
  EXPECT_EQ(PetStorageRepository::Instance->response.data.size(), PetsOnServer(player).size());
  // The name is looked for on the screen and not in a repository, so the record must have reached
  // the display too.
  EXPECT_TRUE(player.Sees(RecordOnServer(player)["userName"].get<std::string>()));
}

// The first five roads differ only in the path that fails. One return to the hub sends all five
// requests, and the same end state is expected whichever of them met the mishap.
const bool added = AddFailureRoads({
    {.path = "/UserInfor/UserInfor", .arrive = SignedIn, .send = ComeBack, .matchesServer = HubAsServer},
    {.path = "/Pets/GetListPetOfUser", .arrive = SignedIn, .send = ComeBack, .matchesServer = HubAsServer},
    {.path = "/Event/GetListEventToday", .arrive = SignedIn, .send = ComeBack, .matchesServer = HubAsServer},
    {.path = "/UserInfor/LoginCount", .arrive = SignedIn, .send = ComeBack, .matchesServer = HubAsServer},
    {.path = "/Game/StartGame", .arrive = SignedIn, .send = ComeBack, .matchesServer = HubAsServer},
    {.path = "/Achievement/GetAchievementUserList",
     .arrive = SignedIn,
     .send = ComeBack,
     .matchesServer =
         [](TestPlayer& player, Mishap mishap) {
           HubAsServer(player, mishap);
           // The hub's own state is checked first, so by now the achievement list has had its time
           // to load; only its length is compared.
           const nlohmann::json list = player.AskServer("/Achievement/GetAchievementUserList")["data"];
           EXPECT_EQ(player.Find<AchievementRepository>().respone.data.size(), list.size());
         }},
    {.path = "/UserInfor/UserLevelUp",
     .arrive =
         [](Sandbox& sandbox) {
           // The guest must start with enough experience for a level, or the hub would have no
           // level-up to ask for and the road would never send its request.
           sandbox.EditWorld("starter.json", [](nlohmann::json& starter) { starter["experience"] = 80; });
           SignInAsGuest(sandbox.player);
         },
     // The hub asks for the level a few seconds after it starts.
     .send = [](TestPlayer&) {},
     .matchesServer =
         [](TestPlayer& player, Mishap mishap) {
           HubAsServer(player, mishap);
           // The expected level comes from the server, because a reply lost after acting leaves
           // the player a level higher than a refusal does.
           EXPECT_TRUE(player.Sees(std::to_string(RecordOnServer(player)["level"].get<int>())));
         }},
    {.path = "/Inventory/GetItemList",
     .arrive = SignedIn,
     .send = [](TestPlayer& player) { player.Tap("OpenInventoryCanvasInMain"); },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           const nlohmann::json items = player.AskServer("/Inventory/GetItemList")["data"];
           // The first tap met the mishap. This second one opens the inventory again, and the list
           // it loads must be complete.
           player.TapWhenReady("OpenInventoryCanvasInMain");
           player.Wait(1);
           EXPECT_EQ(ItemRepository::Instance->reponses.data.size(), items.size());
         }},
});

}  // namespace
}  // namespace wyldra::test
