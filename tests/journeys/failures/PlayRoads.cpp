#include <nlohmann/json.hpp>

#include "core/SceneNames.h"

#include "core/player/PetIsPlaying.h"
#include "platform/ui/Text.h"
#include "play/PlayNames.h"
#include "play/items/ItemUsing.h"
#include "play/panels/HealthAndExpProccess.h"
#include "play/panels/TutorialPlayWithPet.h"
#include "support/FailureRoads.h"
#include "support/HubSteps.h"
#include "support/PlaySteps.h"
#include "support/ShopSteps.h"

namespace wyldra::test {
namespace {

/// The pet's figures and the count of the item in hand are the server's, and the first throw's tutorial is
/// not done with a throw that the server did not take.
void ExpectTheServersPet(TestPlayer& player, const std::string& item) {
  const nlohmann::json pet = player.AskServer("/Pets/GetListPetOfUser")["data"][0];
  const auto& labels = player.Find<HealthAndExpProccess>();
  EXPECT_EQ(labels.exp->text, pet["experience"].dump());
  EXPECT_EQ(std::stod(labels.health->text), pet["health"].get<double>());
  EXPECT_EQ(ItemUsing::instance->quanlity, std::to_string(OwnedOnServer(player, item)));
  EXPECT_FALSE(TutorialPlayWithPet::IsDone());
}

void ArriveHolding(Sandbox& sandbox, bool toy, std::string_view item) {
  SignInAsGuest(sandbox.player);
  EnterPlayScene(sandbox.player);
  toy ? PickToy(sandbox.player, item) : PickFood(sandbox.player, item);
}

const bool added = AddFailureRoads({
    {.path = "/Pets/Feeding",
     .arrive = [](Sandbox& sandbox) { ArriveHolding(sandbox, false, "Apple"); },
     .send = [](TestPlayer& player) { ThrowItem(player); },
     .matchesServer = [](TestPlayer& player, Mishap) { ExpectTheServersPet(player, "Apple"); }},
    {.path = "/Pets/PlayPests",
     .arrive = [](Sandbox& sandbox) { ArriveHolding(sandbox, true, "Teddy Bear"); },
     .send = [](TestPlayer& player) { ThrowItem(player); },
     .matchesServer = [](TestPlayer& player, Mishap) { ExpectTheServersPet(player, "Teddy Bear"); }},
    // The hub reads the record too; this is the play scene's own reading of it, for the crystals.
    {.path = "/UserInfor/UserInfor",
     .variant = "InThePlayScene",
     .arrive = [](Sandbox& sandbox) { SignInAsGuest(sandbox.player); },
     .send =
         [](TestPlayer& player) {
           player.TapWhenReady("GoToPlayWithPetsScene");
           player.WaitForScene(kPlayScene);
         },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           const int crystals = player.AskServer("/UserInfor/UserInfor")["data"]["numCrystals"];
           player.TapWhenReady("OpenInforPopUp");
           player.Wait(1);
           EXPECT_TRUE(player.Sees("Crystals: " + std::to_string(crystals))) << player.Describe();
         }},
});

}  // namespace
}  // namespace wyldra::test
