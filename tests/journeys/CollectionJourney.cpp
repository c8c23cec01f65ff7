/*
 * Plays through the pet storage, the level-up and transfer popups and the item bag by simulated
 * taps, then compares what the screen and the game's singletons show with what the server answers
 * when asked directly. Rules and starting pets are set before signing in, and a visit to the play
 * scene ends by loading the loading scene and reaching the hub again. Network mishaps are scripted
 * just before the tap that sends the request, and for one request only. A lost reply still leaves
 * the server's change in place, so those tests expect the new level or the missing pet; a failed
 * request expects the old state.
 */
#include "collection/TutorialPetLevelUp.h"
#include "collection/care/PetinformationManager.h"
#include "core/SceneNames.h"
#include "core/Texts.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/GlobalControl.h"
#include "core/player/PetIsPlaying.h"
#include "core/player/PetStorageRepository.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Tween.h"
#include "platform/text/Culture.h"
#include "support/CollectionSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/PlaySteps.h"

namespace wyldra::test {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Pets() and Record() put a fresh question to the server at each call, so a figure needed for a
// later comparison has to be kept in a local before the action that changes it.
class CollectionJourney : public Journey {
 protected:
  nlohmann::json Pets() { return player.AskServer("/Pets/GetListPetOfUser")["data"]; }
  nlohmann::json Record() { return player.AskServer("/UserInfor/UserInfor")["data"]; }

  /// In the popup of the first pet, fed once, whose levels need this much experience each; with 20 crystals.
  void OpenFirstPetWithSteps(const nlohmann::json& steps) {
    EditWorld("rules.json", [&](nlohmann::json& rules) {
      // The number of entries also sets the top level: {1} stops the pet at level 2, while {1, 1}
      // leaves a further level to try for.
      rules["pets"]["experience"] = steps;
      rules["players"]["experience"][0] = 1000;
    });
    SignInAsGuest(player);
    EnterPlayScene(player);
    FeedPet(player, "Apple");
    // The feeding must have reached the server before the scene is left, since the level-up
    // depends on that experience.
    player.WaitUntil([&] { return Pets()[0]["experience"] > 0; });
    Scenes::Load(kLoadingScene);
    ReachHub(player);
    OpenStorage(player);
    OpenPet(player, 0);
  }

  void ExpectMessage(std::string_view text) {
    // Looks at once, without waiting, so the message must already be up when this is called. The
    // half second after the tap gives the popup time to close before the next step.
    EXPECT_TRUE(player.Sees(text)) << player.Describe();
    player.Tap("ClosePopUp");
    player.Wait(0.5f);
  }
};

TEST_F(CollectionJourney, APetIsNamedLevelledUpAndTransferred) {
  StartWithPets(*this, 2);
  EditWorld("rules.json", [](nlohmann::json& rules) {
    rules["pets"]["experience"][0] = 20;
    // No player level-up is to come in between.
    rules["players"]["experience"][0] = 1000;
  });
  SignInAsGuest(player);
  EnterPlayScene(player);
  FeedPet(player, "Apple");
  // One apple has to bring the 20 experience set above; without it the level-up below would not be
  // granted.
  player.WaitUntil([&] { return Pets()[0]["experience"] >= 20; });
  Scenes::Load(kLoadingScene);
  ReachHub(player);
  // Taken after the feeding, so that the gold compared at the end differs by the two bonuses
  // alone.
  const nlohmann::json before = Record();

  OpenStorage(player);
  OpenPet(player, 0);
  NamePet(player, "Biscuit");
  // Until the first level-up, its question comes with a pointer at the answer.
  constexpr char kConfirmPointer[] = "Confirm here to level your pet up.";
  // The tutorial is still open here, so this shows that the pointer belongs to the level-up
  // question and not to the transfer question.
  AskToTransfer(player);
  EXPECT_FALSE(player.Sees(kConfirmPointer));
  Decline(player);
  AskToLevelUp(player);
  EXPECT_TRUE(player.Sees(kConfirmPointer));
  Decline(player);
  EXPECT_FALSE(player.Sees(kConfirmPointer));
  LevelUpPet(player);
  EXPECT_FALSE(player.Sees(kConfirmPointer));
  EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"BONUS PET LEVEL UP", "2", "+100", "+40"}));
  CollectBonus(player);
  AskToLevelUp(player);
  EXPECT_FALSE(player.Sees(kConfirmPointer)) << "the tutorial is over";
  Decline(player);
  EXPECT_EQ(Pets()[0]["name"], "Biscuit");
  EXPECT_EQ(Pets()[0]["level"], 2);
  // The level-up took 5 of the 20 crystals.
  EXPECT_TRUE(player.Sees("Crystal: 15"));
  EXPECT_TRUE(player.Sees("Power: " + Culture::Real(Pets()[0]["power"].get<double>())));
  EXPECT_EQ(GlobalControl::Instance->level, 2);
  EXPECT_TRUE(TutorialPetLevelUp::IsDone());

  TransferPet(player);
  EXPECT_TRUE(player.Sees("BONUS TRANSFER PET"));
  CollectBonus(player);
  EXPECT_EQ(Pets().size(), 1u);
  EXPECT_EQ(GlobalControl::Instance->id, 0);
  EXPECT_TRUE(player.CanTap("Elephant"));
  EXPECT_FALSE(player.Sees("Biscuit"));

  CloseStorage(player);
  // 100 is the level-up bonus seen above as +100, and 60 is the pay for the transferred pet.
  EXPECT_EQ(Record()["gold"], before["gold"].get<double>() + 100 + 60);
  for (const char* currency : {"gold", "diamond"}) {
    EXPECT_THAT(player.Texts(), Contains(Culture::Grouped(Record()[currency].get<double>())));
  }
}

TEST_F(CollectionJourney, APetAtTheTopLevelSaysSoWhateverTheCrystals) {
  // The price is this figure times the current level: going from 1 to 2 takes 8 of the 20 crystals
  // and leaves 12, and the next step would take 16.
  EditWorld("rules.json", [](nlohmann::json& rules) { rules["pets"]["crystalsPerLevel"] = 8; });
  OpenFirstPetWithSteps({1});
  LevelUpPet(player);
  CollectBonus(player);
  ASSERT_EQ(Pets()[0]["level"], 2);
  ASSERT_TRUE(player.Sees("Crystal: 12")) << "short of the 16 that the next level would cost";

  // 12 is too few for the price of 16 and 100 is plenty, yet both must give the same message: the
  // top level has to be noticed before the crystals are counted.
  for (const int crystals : {12, 100}) {
    SCOPED_TRACE(crystals);
    // Changes the game's own copy only; the server's count stays at 12.
    UserInforRepository::Instance->userInfor->numCrystals = crystals;
    LevelUpPet(player);
    ExpectMessage("This pet is at the top level and cannot level up any more.");
  }
  EXPECT_EQ(Pets()[0]["level"], 2);
}

TEST_F(CollectionJourney, ALevelUpWhoseReplyIsLostShowsWhatTheServerDid) {
  // Two steps keep level 3 within reach, so the second attempt is stopped by the server error and
  // not by the top level.
  OpenFirstPetWithSteps({1, 1});
  EXPECT_TRUE(player.Sees("Crystal: 20"));
  player.Network().Lose("PetsLevelUp", 1);
  LevelUpPet(player);
  ExpectMessage(kNetworkError);
  EXPECT_EQ(Pets()[0]["level"], 2);
  EXPECT_TRUE(player.Sees("Crystal: 15")) << player.Describe();
  EXPECT_EQ(PetinformationManager::Instance->petLevel->text, "2");
  // The bonus of 100 gold is in the wallet although the reply that announced it never arrived.
  ExpectWallet(1000 + 100, 50);

  player.Network().Fail("PetsLevelUp", 500, 1);
  LevelUpPet(player);
  ExpectMessage(kServerError);
  EXPECT_EQ(Pets()[0]["level"], 2);
  EXPECT_EQ(PetinformationManager::Instance->petLevel->text, "2");
}

TEST_F(CollectionJourney, APlaySceneLevelUpWhoseReplyIsLostShowsWhatTheServerDid) {
  EditWorld("rules.json", [](nlohmann::json& rules) { rules["pets"]["experience"][0] = 1; });
  SignInAsGuest(player);
  EnterPlayScene(player);
  FeedPet(player, "Apple");
  player.Network().Lose("PetsLevelUp", 1);
  player.TapWhenReady("OpenInforPopUp");
  player.WaitForText("Crystals: 20");
  player.TapWhenReady("LevelUpPet");
  // A lost reply is the network's failure, in the play scene as in the hub.
  player.WaitForText(kNetworkError);
  player.Wait(0.5f);
  player.Tap("ClosePopUp");
  player.WaitUntil([] { return PetIsPlaying::instance->level == 2; });
  EXPECT_EQ(Pets()[0]["level"], 2);
  // The popup is closed and opened again before its crystals are read; 20 less the 5 spent gives
  // 15.
  player.Tap("CloseInforPopUp");
  player.TapWhenReady("OpenInforPopUp");
  player.WaitForText("Crystals: 15");
}

TEST_F(CollectionJourney, ATransferWhoseReplyIsLostShowsThePetGoneAndThePayInTheWallet) {
  StartWithPets(*this, 2);
  SignInAsGuest(player);
  const nlohmann::json before = Record();
  OpenStorage(player);
  OpenPet(player, 1);
  player.Network().Lose("TranferPet", 1);
  TransferPet(player);
  ExpectMessage(kNetworkError);
  player.Wait(1);

  ASSERT_EQ(Pets().size(), 1u) << "the server has taken the pet";
  EXPECT_EQ(PetStorageRepository::Instance->response.data.size(), 1u);
  // Reads the scale that the popup is heading for, so the check holds even while the closing
  // animation runs.
  EXPECT_EQ(Tween::TargetScale(*PetinformationManager::Instance->petInformationPopUp), 0);
  EXPECT_FALSE(player.Sees("Elephant"));
  ExpectWallet(before["gold"].get<double>() + 120, before["diamond"]);
  // The one pet left is the one that the popup now offers, and it goes as any other.
  OpenPet(player, 0);
  TransferPet(player);
  EXPECT_TRUE(player.Sees("BONUS TRANSFER PET")) << player.Describe();
  // This message would mean that the popup still offered the pet that is already gone.
  EXPECT_FALSE(player.Sees("You do not have this pet"));
}

TEST_F(CollectionJourney, ATransferredPetLeavesThePedestal) {
  const auto pedestal = [] {
    std::vector<std::string> models;
    for (const auto& pet : FindAllByTag("Pet")) models.push_back(pet->name);
    return models;
  };
  // Always takes the first pet in the list; the one left moves up to that place, so the same steps
  // work a second time.
  const auto transfer = [&] {
    OpenStorage(player);
    OpenPet(player, 0);
    TransferPet(player);
    CollectBonus(player);
    CloseStorage(player);
  };
  StartWithPets(*this, 2);
  SignInAsGuest(player);
  ASSERT_THAT(pedestal(), ElementsAre("Dog_Common"));

  transfer();
  EXPECT_THAT(pedestal(), ElementsAre("Elephant_Uncommon"));
  EXPECT_TRUE(player.Sees("- Uncommon"));
  EXPECT_FALSE(player.Sees("- Common"));

  transfer();
  EXPECT_EQ(Pets().size(), 0u);
  EXPECT_THAT(pedestal(), IsEmpty());
  EXPECT_TRUE(player.Sees("No pets yet. Tap Catch and take a walk to meet one!"));
  // With an empty list, a swipe across the pedestal must not bring a model back.
  player.Swipe({800, 1100}, {300, 1100}, 0.2f);
  player.Wait(0.5f);
  EXPECT_THAT(pedestal(), IsEmpty());
}

TEST_F(CollectionJourney, EachKindOfItemLeadsToWhereItIsUsed) {
  // The order of rows matters: the incense type stays stored once lit, so the rows expecting none
  // come before Super Incense, and Crystal after it still expects SuperIncense.
  const struct {
    const char *item, *scene, *incense;
  } uses[] = {{"Apple", kPlayScene, ""},
              {"Balloon", kPlayScene, ""},
              {"Flash Traps", kTrapScene, ""},
              {"Ring", kCatchScene, ""},
              {"Super Incense", kCatchScene, "SuperIncense"},
              {"Crystal", kMainScene, "SuperIncense"}};
  SignInAsGuest(player);
  for (const auto& [item, scene, incense] : uses) {
    SCOPED_TRACE(item);
    OpenBag(player);
    OpenItem(player, item);
    player.Tap("UseItem");
    player.Wait(1);
    EXPECT_EQ(player.Scene(), scene);
    EXPECT_EQ(GamePlayerPrefs::getInstant().GetTypeIncense(), incense);
    Scenes::Load(kLoadingScene);
    player.Frame();
    ReachHub(player);
  }
  OpenBag(player);
  EXPECT_FALSE(player.Sees("Super Incense")) << "the only one has been burnt";
}

}  // namespace

}  // namespace wyldra::test
