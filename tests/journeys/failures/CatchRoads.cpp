#include <nlohmann/json.hpp>

#include "catching/CatchTutorial.h"
#include "catching/encounter/PetCatchController.h"
#include "catching/requests/PetGenerateRepository.h"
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

constexpr int kRingsAtStart = 30;

std::size_t ServerPets(TestPlayer& player) {
  return player.AskServer("/Pets/GetListPetOfUser")["data"].size();
}

const bool added = AddFailureRoads({
    {.path = "/Pets/PetGenerate",
     .arrive = [](Sandbox& sandbox) { SignInAsGuest(sandbox.player); },
     .send =
         [](TestPlayer& player) {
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
           EXPECT_EQ(GamePlayerPrefs::getInstant().GetTypeIncense() == "Incense", left == 0)
               << "an incense burns when the server spent it";
           int shown = 0;
           for (const Items& item : ItemRepository::Instance->reponses.data)
             if (item.name == "Incense") shown = item.quality;
           EXPECT_EQ(shown, left);
         }},
});

}  // namespace
}  // namespace wyldra::test
