/*
 * Drives the pet information popup through naming, levelling up and transferring, with the server
 * succeeding, refusing, failing or losing its reply. Each test starts with the storage open and
 * the fourth pet chosen. Outcomes are compared across the message shown, the requests sent, the
 * server's own list and the shared GlobalControl state, because these can disagree after a
 * failure.
 */
#include "collection/CollectionFixture.h"
#include "collection/PetButtonController.h"
#include "collection/PetStorageManager.h"
#include "collection/care/PetinformationManager.h"
#include "core/Texts.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/GlobalControl.h"
#include "core/player/UserInforRepository.h"
#include "platform/text/Localization.h"
#include "platform/ui/InputField.h"

namespace wyldra::test {

namespace {

using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

class PetCareTest : public CollectionFixture {
 protected:
  PetCareTest() {
    OpenStorage(player);
    OpenPet(player, 3);
  }

  // A copy, taken before the constructor body opens the storage, so it keeps the original name and
  // id whatever a test changes later.
  const PetUsers pet = Owned()[3];
};

TEST_F(PetCareTest, NamingSaysWhatWentWrongInThePlayersLanguage) {
  for (const int language : {1, 6}) {
    Localization::Select(language);
    player.Tap("GiveNameForPet");
    NamePet(player, "");
    // The expected text is looked up in the language just selected, so a message stuck in another
    // language fails.
    ExpectMessage(Localization::Entry(kGuiMain, "The Pet Name field is required"));
    NamePet(player, "  ");
    ExpectMessage(Localization::Entry(kGuiMain, "Change name failed"));
  }
}

TEST_F(PetCareTest, AnyNameReachesTheServerAsTypedAndStaysInsideItsLabels) {
  // The first name has characters with a meaning in query strings, JSON and rich text, the second
  // is not ASCII, and the third is very wide. Each must come back from the server unchanged.
  for (const std::string& name :
       {std::string("a&petUserId=1 100% <b>\"x\" 'y' #+{z}"), std::string("용용이"), std::string(200, 'W')}) {
    NamePet(player, name);
    EXPECT_EQ(player.AskServer("/Pets/GetListPetOfUser")["data"][3]["name"], name);
    EXPECT_EQ(GlobalControl::Instance->name, name) << "the play scene shows the chosen pet";
    EXPECT_EQ(RowsIn<PetButtonController>(player.Find<PetStorageManager>().petContent)[3]->petName->text,
              name);
  }
}

TEST_F(PetCareTest, NamingNeedsTheEditButtonAndANameAndAFailureShowsTheNameThatTheServerHolds) {
  const auto shownName = [] { return PetinformationManager::Instance->petName->text; };
  player.Tap("GiveNameForPet");
  NamePet(player, "");
  ExpectMessage("The Pet Name field is required");
  // An empty name is turned down before a request is made.
  EXPECT_THAT(player.Network().Sent("GiveNameForPet"), IsEmpty());
  EXPECT_EQ(shownName(), pet.name);

  NamePet(player, "  ");
  ExpectMessage("Change name failed");
  EXPECT_EQ(shownName(), pet.name);

  // Here the server did not take the name, so the label goes back to the old one.
  player.Network().Fail("GiveNameForPet", 500, 1);
  NamePet(player, "Puff");
  ExpectMessage(kServerError);
  EXPECT_EQ(shownName(), pet.name);

  // Here the request succeeds and only the reply is lost. Putting the old name back would be
  // wrong, so the label has to follow what the server holds.
  player.Network().Lose("GiveNameForPet", 1);
  NamePet(player, "Puff");
  ExpectMessage(kNetworkError);
  EXPECT_EQ(shownName(), "Puff") << "the server took the name before its reply was lost";
  EXPECT_EQ(player.AskServer("/Pets/GetListPetOfUser")["data"][3]["name"], "Puff");
}

TEST_F(PetCareTest, ALevelUpNeedsCrystalsThenExperience) {
  // Gives the species an id of its own, so the URL check below can tell it from the id of the
  // owned pet.
  PetinformationManager::Instance->petUsers.petId = 77;
  PetinformationManager::Instance->ShowPetInformation();
  // A reference into the shared user data, so assigning to it later changes what the game sees at
  // once.
  int& crystals = UserInforRepository::Instance->userInfor->numCrystals;
  // One crystal short. Offline this is refused without a request, while online the server is asked
  // as well, hence the one request counted after reconnecting.
  crystals = pet.crystalUp - 1;
  player.SetOffline(true);
  LevelUpPet(player);
  ExpectMessage("You don't have enough crystals to upgrade.");
  EXPECT_THAT(player.Network().Sent("PetsLevelUp"), IsEmpty()) << "offline, the crystals decide alone";
  player.SetOffline(false);
  LevelUpPet(player);
  ExpectMessage("You don't have enough crystals to upgrade.");
  EXPECT_THAT(player.Network().Sent("PetsLevelUp"), SizeIs(1)) << "only the server knows the top level";

  // Exactly the price is enough, so the refusal moves on to experience.
  crystals = pet.crystalUp;
  LevelUpPet(player);
  ExpectMessage("Your pet lacks experience to upgrade.");
  ASSERT_THAT(player.Network().Sent("PetsLevelUp"), SizeIs(2));
  EXPECT_THAT(player.Network().Sent("PetsLevelUp")[1].url, EndsWith("?petId=" + std::to_string(pet.id)))
      << "the owned pet, not its species";

  player.Network().Fail("PetsLevelUp", 500);
  LevelUpPet(player);
  ExpectMessage(kServerError);
  // A level-up that failed must not mark its tutorial as done.
  EXPECT_EQ(GamePlayerPrefs::getInstant().GetToturialPetLevelUp(), 0);
}

TEST_F(PetCareTest, ARefusedTransferKeepsThePopupAndTheChosenPet) {
  PetinformationManager::Instance->petUsers.petId = 77;
  PetinformationManager::Instance->ShowPetInformation();
  // The server's own description is what the player should read, and the popup must stay usable
  // for another try.
  player.Network().Answer("TranferPet", R"({"code":"ERROR","desc":"Not this one"})");
  TransferPet(player);
  ExpectMessage("Not this one");
  EXPECT_THAT(player.Network().Sent("TranferPet").at(0).url,
              EndsWith("?petUserId=" + std::to_string(pet.id)));
  EXPECT_TRUE(player.CanTap("ShowConfirmPetTranfer"));
  EXPECT_EQ(GlobalControl::Instance->id, pet.id);
}

}  // namespace

}  // namespace wyldra::test
