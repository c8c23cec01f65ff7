/*
 * Adds failure cases for the requests behind wild pets, rings and incense. Each entry brings a
 * sandbox player to the point just before a request, takes the step that sends it, and then
 * compares what the game holds with a fresh answer from the server. One check serves every mishap
 * of its road, including those where the server acted and only the reply was lost, so most
 * expectations are worked out from the server's state and not from the mishap.
 */
#include <nlohmann/json.hpp>

#include "catching/CatchTutorial.h"
#include "catching/encounter/PetCatchController.h"
#include "catching/requests/PetGenerateRepository.h"
#include "catching/rings/RingCount.h"
#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/ItemRepository.h"
#include "support/CatchSteps.h"
#include "support/CollectionSteps.h"
#include "support/FailureRoads.h"
#include "support/HubSteps.h"
#include "support/ShopSteps.h"

namespace wyldra::test {
namespace {

// This holds only for a world whose starter rings are left unedited, as in the UseRing road; the
// BuyItem road sets its own count.
constexpr int kRingsAtStart = 30;

std::size_t ServerPets(TestPlayer& player) {
  return player.AskServer("/Pets/GetListPetOfUser")["data"].size();
}

// The roads are registered as a side effect of initialising this constant, before any test runs.
const bool added = AddFailureRoads({
    // The item shop's purchase is in ShopRoads; this is the catch scene's own sale of the ring pack.
    {.path = "/Shop/BuyItem",
     .variant = "InTheCatchScene",
     .arrive =
         [](Sandbox& sandbox) {
           // The edit has to come before sign-in, so that the new guest starts with two rings and
           // the two throws below use up the supply. Only the ring count changes; the other
           // starter items stay.
           sandbox.EditWorld("starter.json",
                             [](nlohmann::json& starter) { starter["items"]["Ring"] = 2; });
           SignInAsGuest(sandbox.player);
           EnterCatchScene(sandbox.player);
           for (int ring = 0; ring < 2; ++ring) ThrowRing(sandbox.player);
           sandbox.player.WaitForText("Out of rings!");
         },
     .send = [](TestPlayer& player) { player.TapWhenReady("BuyItemButton"); },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           EXPECT_EQ(player.Scene(), kCatchScene);
           // The server counts the rings thrown here as held until they are reported.
           const RingCount& rings = *RingCount::instants;
           // With both rings thrown and no pack bought, 0 + 2 equals the 2 that the server still
           // counts. A pack that was sold must raise both sides alike.
           EXPECT_EQ(rings.ringCountNumber + rings.ringUsed, OwnedOnServer(player, "Ring"));
         }},
    {.path = "/Pets/PetGenerate",
     .arrive = [](Sandbox& sandbox) { SignInAsGuest(sandbox.player); },
     .send =
         [](TestPlayer& player) {
           // No button asks for a wild pet; entering the scene is what sends the request.
           player.TapWhenReady("GotoPetCaptureScene");
           player.WaitForScene(kCatchScene);
         },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           // No pet shows until the server has sent one; then it is that pet.
           player.WaitUntil([] { return PetGenerateRepository::WildPet().id != 0; }, 15, "a wild pet");
           WalkUntilPetAppears(player);
           const Ref<GameObject> pet = player.Find<PetCatchController>().petClone;
           ASSERT_TRUE(pet);
           // The clone's name is compared up to its first underscore, so Fox_3 would count as Fox.
           // Without an underscore, find returns npos and the whole name is compared.
           EXPECT_EQ(pet->name.substr(0, pet->name.find('_')), PetGenerateRepository::WildPet().name);
         }},
    {.path = "/Pets/CatchPet",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           EnterCatchScene(sandbox.player);
           WalkUntilPetAppears(sandbox.player);
         },
     .send = HitPet,
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           // A guest has one pet, so two on the server mean that the catch was taken. The
           // congratulation and the end of the tutorial must both follow that count, whatever the
           // reply said.
           const bool caught = ServerPets(player) == 2;
           EXPECT_EQ(player.CanTap("OpenRewardedItemAndCloseCongratulationPopUp"), caught);
           EXPECT_EQ(CatchTutorial::IsUnfinished(), !caught) << "the tutorial ends with a catch";
         }},
    {.path = "/Pets/UseRing",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           EnterCatchScene(sandbox.player);
           ThrowRing(sandbox.player);
           sandbox.player.Wait(1);
         },
     .send = [](TestPlayer& player) { player.Tap("UseRing"); },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           EXPECT_EQ(player.Scene(), kCatchScene);
           // Leaving comes before the count, so that a throw whose report failed has been settled
           // by then. The server must hold 30 - 1 = 29: 30 would mean a throw never reported, 28
           // one reported twice.
           LeaveCatchScene(player);
           EXPECT_EQ(OwnedOnServer(player, "Ring"), kRingsAtStart - 1) << "the ring thrown is taken once";
         }},
    {.path = "/Pets/UseIncense",
     .arrive =
         [](Sandbox& sandbox) {
           SignInAsGuest(sandbox.player);
           OpenBag(sandbox.player);
           OpenItem(sandbox.player, "Incense");
         },
     .send = [](TestPlayer& player) { player.Tap("UseItem"); },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           EXPECT_EQ(player.Scene(), kMainScene);
           const int left = OwnedOnServer(player, "Incense");
           // The guest has a single incense. If the server spent it, 0 are left and the burning
           // type must be set; if not, 1 is left and nothing may burn.
           EXPECT_EQ(GamePlayerPrefs::getInstant().GetTypeIncense() == "Incense", left == 0)
               << "an incense burns when the server spent it";
           // Starts at zero because a used-up item may be absent from the list, which then still
           // matches a server count of 0.
           int shown = 0;
           for (const Items& item : ItemRepository::Instance->reponses.data)
             if (item.name == "Incense") shown = item.quality;
           EXPECT_EQ(shown, left);
         }},
});

}  // namespace
}  // namespace wyldra::test
