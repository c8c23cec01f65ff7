#include <set>

#include "core/player/GlobalControl.h"
#include "core/player/PetIsPlaying.h"
#include "platform/ui/Text.h"
#include "play/PlayJourney.h"
#include "play/camera/SwitchCamera.h"
#include "play/items/ItemUsing.h"
#include "play/panels/HealthAndExpProccess.h"
#include "play/toys/GoalVFX.h"
#include "play/toys/MonsterToyController.h"

namespace wyldra::test {
namespace {

using Play = PlayJourney;

TEST_F(Play, TheTutorialLeadsToAMealThatMatchesTheServers) {
  Enter();
  const nlohmann::json before = PetOnServer();
  player.WaitForText("Open the food list!");
  player.Tap("Food_Button");
  player.WaitForText("Pick something tasty.");
  player.Tap("Bread");
  player.WaitForText("Swipe up to throw it!");

  const Ref<GameObject> bread = Throw(PlayTag::kFood);
  EXPECT_FALSE(player.Sees("Swipe up"));
  WaitForState(PetState::kEatFood);
  EXPECT_FALSE(CanPick());
  for (const char* gain : {"+3", "+50", "+10", "+20"}) player.WaitForText(gain, 3);
  WaitForPetToComeBack(player);

  EXPECT_FALSE(bread);
  EXPECT_TRUE(IsInHand(FindByTag(PlayTag::kFood)));
  EXPECT_TRUE(CanPick());
  const nlohmann::json after = PetOnServer();
  const auto& labels = player.Find<HealthAndExpProccess>();
  EXPECT_EQ(after["experience"], before["experience"].get<int>() + 20);
  EXPECT_EQ(labels.exp->text, after["experience"].dump());
  EXPECT_EQ(std::stod(labels.health->text), after["health"].get<double>());
  EXPECT_EQ(CountOnServer("Bread"), 4);
  EXPECT_EQ(ItemUsing::instance->quanlityText->VisibleText(), "4");

  player.Tap("BackToMainByButtonExit");
  player.WaitForScene(kMainScene);
  EXPECT_FALSE(GlobalControl::Instance->isNoneAR);
  EnterPlayScene(player);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("Open the food list!"));
}

TEST_F(Play, ThePetMaulsATeddyBear) {
  Enter();
  PickToy(player, "Teddy Bear");
  const Ref<GameObject> teddy = Throw(PlayTag::kToy);
  EXPECT_FALSE(player.Sees("Open the food list!")) << "a toy ends the tutorial too";
  WaitForState(PetState::kAttackToy);
  player.Wait(5.5f);
  EXPECT_TRUE(teddy);
  WaitForPetToComeBack(player);
  EXPECT_FALSE(teddy);
  EXPECT_TRUE(CanPick());
  EXPECT_EQ(CountOnServer("Teddy Bear"), 1);
}

TEST_F(Play, ThePetBatsEachBalloonUntilItPops) {
  Enter();
  PickToy(player, "Balloon");
  // The pet's first balloon takes 9 to 17 pushes, and each later one 8 to 11.
  int fewestPushes = 9, mostPushes = 17;
  for (const auto& [pixels, seconds] :
       {std::pair{Vec2(0, 300), 0.5f}, {{60, 700}, 0.1f}, {{-120, 500}, 0.3f}}) {
    const Ref<GameObject> balloon = Throw(PlayTag::kToy, pixels, seconds);
    float height = 0;
    int pushes = 0;
    std::string lastState;
    player.WaitUntil(
        [&] {
          if (balloon) height = balloon->Position().y;
          if (Pet().State() != lastState && lastState == PetState::kAttackToyBalloon) ++pushes;
          lastState = Pet().State();
          return !balloon;
        },
        40);
    EXPECT_GT(height, 0.7f) << "it sank to the ground after a swipe of " << pixels.y;
    EXPECT_GE(pushes, fewestPushes);
    EXPECT_LE(pushes, mostPushes);
    fewestPushes = 8, mostPushes = 11;
    WaitForPetToComeBack(player);
    EXPECT_TRUE(CanPick());
  }
  EXPECT_EQ(CountOnServer("Balloon"), 0);

  ThrowItem(player);
  EXPECT_TRUE(IsInHand(FindByTag(PlayTag::kToy))) << "there is none left to throw";
}

TEST_F(Play, ThePetScoresWithEachBall) {
  Enter();
  for (const std::string_view name : kBallNames) {
    SCOPED_TRACE(name);
    PickToy(player, name);
    player.Wait(1);
    const Ref<GameObject> ball = Throw(PlayTag::kToy);
    player.WaitForText("GOAL!", 9);
    EXPECT_TRUE(FindOn<ParticleSystem>(PlayObject::kFireworks)->IsPlaying());
    WaitForPetToComeBack(player);
    player.Wait(2);
    EXPECT_FALSE(ball);
    EXPECT_EQ(FindAllByTag(PlayTag::kGoal).size(), 1u);
    EXPECT_EQ(CountOnServer(name), 2);
  }
  PickToy(player, "Balloon");
  EXPECT_FALSE(FindByTag(PlayTag::kGoal));
}

TEST_F(Play, ThePetFightsEachMonsterToItsEnd) {
  Enter(true);
  std::set<std::string> petStates;
  for (const std::string_view name : nameMonster) {
    SCOPED_TRACE(name);
    PickToy(player, name);
    const Ref<MonsterToyController> monster = Throw(PlayTag::kToy)->Get<MonsterToyController>();
    const double thrownAt = Time::Now();
    player.WaitUntil(
        [&] {
          petStates.insert(Pet().State());
          return monster->State() == MonsterState::kDie;
        },
        90);
    EXPECT_GT(Time::Now() - thrownAt, 30);
    WaitForPetToComeBack(player, 40);
    EXPECT_FALSE(monster);
    EXPECT_TRUE(CanPick());
  }
  EXPECT_THAT(petStates, testing::IsSupersetOf({"AttackMonter", "RunAway", "MoveBack", "Observe",
                                                "MoveToLeft", "MoveToRight"}));
}

TEST_F(Play, APetLevelsUpOnceItHasEatenEnough) {
  Enter();
  player.Tap("OpenInforPopUp");
  player.TapWhenReady("LevelUpPet");
  player.TapWhenReady("CloseFailedReward");
  player.TapWhenReady("CloseInforPopUp");
  player.Wait(1);

  for (int meal = 0; meal < 3; ++meal) FeedPet(player, "Apple");
  EXPECT_TRUE(player.Sees("ready for the next level"));
  player.Tap("OpenInforPopUp");
  player.WaitForText("Crystals: 20");
  player.TapWhenReady("LevelUpPet");
  player.WaitForText("+100");
  player.TapWhenReady("CloseReward");

  const nlohmann::json pet = PetOnServer();
  EXPECT_EQ(pet["level"], 2);
  EXPECT_EQ(PetIsPlaying::instance->level, 2);
  EXPECT_EQ(player.Find<HealthAndExpProccess>().exp->text, pet["experience"].dump());
  player.TapWhenReady("OpenInforPopUp");
  player.WaitForText("Crystals: 15");
}

TEST_F(Play, TheItemInHandGoesToTheNextPet) {
  Enter();
  FeedPet(player, "Apple");
  const int foxExperience = PetIsPlaying::instance->experience;
  PickToy(player, "Beachball");
  const auto switchTo = [&](int row) {
    player.TapWhenReady("OpenPetStorageCanvas");
    player.Wait(1);
    player.Tap("SpawnPet", row);
    player.Wait(1);
    WaitForPetToComeBack(player);
  };
  switchTo(1);
  ASSERT_EQ(FindAllByTag(PlayTag::kPet).size(), 1u);
  EXPECT_EQ(Pet().Object().name, "Deer_Rare");
  EXPECT_EQ(Pet().Object().Position().y, 0);

  Throw(PlayTag::kToy);
  player.WaitForText("GOAL!", 9);
  WaitForPetToComeBack(player);
  EXPECT_EQ(PetOnServer(1)["experience"], 35);
  switchTo(0);
  EXPECT_EQ(PetIsPlaying::instance->experience, foxExperience);
}

TEST_F(Play, AChangeOfModeClearsTheHandAndFreesThePet) {
  Enter();
  PickToy(player, "Balloon");
  Throw(PlayTag::kToy);
  WaitForState(PetState::kAttackToyBalloon);
  player.Tap("SwichCamera");
  WaitForPetToComeBack(player, 3);
  EXPECT_TRUE(CanPick());
  EXPECT_FALSE(player.CanTap("RotateLeft"));

  PickFood(player, "Apple");
  player.Tap("ChangeMapPanel");
  player.TapWhenReady("OpenMap1");
  EXPECT_TRUE(FindByName("Garden"));
  EXPECT_FALSE(FindByTag(PlayTag::kFood));
  EXPECT_EQ(ItemUsing::instance->quanlityText->VisibleText(), "");

  // A picker that is open across the change still puts its item before the camera in use.
  player.Tap("Food_Button");
  player.Tap("SwichCamera");
  player.Tap("Apple");
  ThrowItem(player);
  WaitForState(PetState::kEatFood);
  EXPECT_EQ(CountOnServer("Apple"), 29);
}

}  // namespace
}  // namespace wyldra::test
