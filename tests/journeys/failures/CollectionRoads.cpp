#include "collection/care/PetinformationManager.h"
#include "platform/ui/InputField.h"
#include "support/CollectionSteps.h"
#include "support/FailureRoads.h"
#include "support/HubSteps.h"

namespace wyldra::test {
namespace {

const bool added = AddFailureRoads({
    {.path = "/Pets/GiveNameForPet",
     .arrive =
         [](Sandbox& sandbox) {
           StartWithPets(sandbox, 2);
           SignInAsGuest(sandbox.player);
           OpenStorage(sandbox.player);
           OpenPet(sandbox.player, 1);
           sandbox.player.Tap("GiveNameForPet");
         },
     .send = [](TestPlayer& player) { NamePet(player, "Puff"); },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           EXPECT_EQ(PetinformationManager::Instance->petName->text,
                     player.AskServer("/Pets/GetListPetOfUser")["data"][1]["name"]);
         }},
});

}  // namespace
}  // namespace wyldra::test
