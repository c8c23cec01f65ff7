/*
 * Adds failure cases for naming, giving away and levelling up a pet, all sent from the pet's popup
 * in the storage. After the mishap, the popup's texts are compared with the pets that the server
 * lists, and the two roads that can change the storage or the wallet compare those as well. Naming
 * and levelling up show their own message on a refusal and the default one for other mishaps.
 */
#include "collection/care/PetinformationManager.h"
#include "core/player/PetStorageRepository.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Tween.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/CollectionSteps.h"
#include "support/FailureRoads.h"
#include "support/HubSteps.h"
#include "support/PlaySteps.h"

namespace wyldra::test {
namespace {

/// In the popup of the second of two pets.
void InTheSecondPet(Sandbox& sandbox) {
  // The world gets its pets before the guest signs in. Index 1 then opens the second row, so a
  // change made to the first pet by mistake does not pass for the right one.
  StartWithPets(sandbox, 2);
  SignInAsGuest(sandbox.player);
  OpenStorage(sandbox.player);
  OpenPet(sandbox.player, 1);
}

/// The storage's rows are the server's pets.
void StorageAsServer(TestPlayer& player) {
  const nlohmann::json pets = PetsOnServer(player);
  // An assertion, because the loop below indexes the game's rows by the server's count and would
  // run past the end of a shorter list. It ends only this function; the caller's checks go on.
  ASSERT_EQ(PetStorageRepository::Instance->response.data.size(), pets.size());
  // Rows are matched by position, so the game must also keep the server's order.
  for (std::size_t pet = 0; pet < pets.size(); ++pet) {
    EXPECT_EQ(PetStorageRepository::Instance->response.data[pet].id, pets[pet]["id"]);
    EXPECT_EQ(PetStorageRepository::Instance->response.data[pet].level, pets[pet]["level"]);
  }
}

const bool added = AddFailureRoads({
    {.path = "/Pets/GiveNameForPet",
     .arrive =
         [](Sandbox& sandbox) {
           InTheSecondPet(sandbox);
           sandbox.player.Tap("GiveNameForPet");
         },
     .send = [](TestPlayer& player) { NamePet(player, "Puff"); },
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           EXPECT_EQ(PetinformationManager::Instance->petName->text, PetsOnServer(player)[1]["name"]);
         },
     // A refusal has the naming's own words.
     .words =
         [](Mishap mishap) {
           // Both kinds of refusal share one text here, so a reason sent by the server is not
           // expected on screen.
           const bool refused = mishap == Mishap::RefusedWithReason || mishap == Mishap::RefusedWithoutReason;
           return refused ? std::string("Change name failed") : DefaultWords(mishap);
         }},
    {.path = "/Pets/TranferPet",
     .arrive = InTheSecondPet,
     .send = TransferPet,
     .matchesServer =
         [](TestPlayer& player, Mishap mishap) {
           player.Wait(1);
           StorageAsServer(player);
           // A pet that has gone leaves its popup with it; one that stays can be given away again.
           EXPECT_EQ(Tween::TargetScale(*PetinformationManager::Instance->petInformationPopUp) > 0 &&
                         PetinformationManager::Instance->petUserID->text ==
                             std::to_string(PetsOnServer(player).back()["id"].get<int>()),
                     !ServerActed(mishap));
           // The transfer pays a bonus, so the wallet shows whether the game credited one that the
           // server did not, or missed one that it did.
           ExpectServersWallet(player);
           // If the server acted, the pet is gone and there is nothing left to give. Otherwise the
           // popup is still open on the same pet, and a second try must now succeed and show the
           // bonus.
           if (ServerActed(mishap)) return;
           TransferPet(player);
           player.WaitForText("BONUS TRANSFER PET");
         }},
    {.path = "/PetUpGrade/PetsLevelUp",
     .arrive =
         [](Sandbox& sandbox) {
           // With pet thresholds of 1, the single apple fed below earns enough for a level. The
           // rules are changed before sign-in, so the whole visit runs under them.
           sandbox.EditWorld("rules.json", [](nlohmann::json& rules) {
             rules["pets"]["experience"] = {1, 1};
             rules["players"]["experience"][0] = 1000;
           });
           SignInAsGuest(sandbox.player);
           EnterPlayScene(sandbox.player);
           FeedPet(sandbox.player, "Apple");
           // Waits until the server itself has counted the feeding, since the level-up depends on
           // the experience held there.
           sandbox.player.WaitUntil([&] { return PetsOnServer(sandbox.player)[0]["experience"] > 0; });
           // Going back through the loading scene starts the hub again, so the storage opened next
           // is not the one from before the feeding.
           Scenes::Load("LoadingScene");
           ReachHub(sandbox.player);
           OpenStorage(sandbox.player);
           OpenPet(sandbox.player, 0);
         },
     .send = LevelUpPet,
     .matchesServer =
         [](TestPlayer& player, Mishap) {
           // The second lets the reply settle. The level in the popup and the level in the storage
           // row are separate copies, and both must match the server.
           player.Wait(1);
           StorageAsServer(player);
           EXPECT_EQ(PetinformationManager::Instance->petLevel->text,
                     std::to_string(PetsOnServer(player)[0]["level"].get<int>()));
           ExpectServersWallet(player);
         },
     // A refusal has the level-up's own words.
     .words =
         [](Mishap mishap) {
           const bool refused = mishap == Mishap::RefusedWithReason || mishap == Mishap::RefusedWithoutReason;
           return refused ? std::string("Your pet lacks experience to upgrade.You need to let the pet play to get "
                                        "enough experience!")
                          : DefaultWords(mishap);
         }},
});

}  // namespace
}  // namespace wyldra::test
