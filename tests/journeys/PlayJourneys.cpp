/*
 * Plays with pets from the throw of an item to the figures that result, through meals, toys,
 * monsters, level-ups, changes of pet or mode, and growth bonuses. A typical test picks an item,
 * throws it, watches the pet's state or the texts on screen frame by frame, then compares the
 * labels with the server's record. References to thrown objects turn false once the object is
 * destroyed, which is how the tests see an item end. The network is delayed, scripted or cut to
 * place a reply or a failure at a chosen moment, and restored before the final comparison. Later
 * fixtures edit the world's data before the game is set up.
 */
#include <functional>
#include <set>
#include <tuple>

#include "collection/BonusCanvasControl.h"
#include "core/player/GlobalControl.h"
#include "core/player/PetIsPlaying.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Text.h"
#include "play/PlayJourney.h"
#include "play/camera/SwitchCamera.h"
#include "play/items/ItemUsing.h"
#include "play/items/ToySwipe.h"
#include "play/panels/HealthAndExpProccess.h"
#include "play/toys/GoalVFX.h"
#include "play/toys/MonsterToyController.h"
#include "support/HubSteps.h"

namespace wyldra::test {
namespace {

using Play = PlayJourney;

// Knows just the one toy that is used through Pick. Another toy would be taken for food, so tests
// with balloons, balls or monsters call PickToy themselves.
bool IsToy(std::string_view item) { return item == "Teddy Bear"; }

/// Puts the item in hand, once the gains of the last one have floated away.
void Pick(TestPlayer& player, std::string_view item) {
  // Several tests take any "+" on screen as a sign of a gain, so one left from the last item would
  // be counted for this one.
  player.WaitUntil([&] { return !player.Sees("+"); }, 5, "the last gains to go");
  IsToy(item) ? PickToy(player, item) : PickFood(player, item);
}

TEST_F(Play, TheTutorialLeadsToAMealThatMatchesTheServers) {
  Enter();
  // The experience is compared as a difference from this record, while the health is compared with
  // the server's later figure directly.
  const nlohmann::json before = PetOnServer();
  player.WaitForText("Open the food list!");
  player.Tap("Food_Button");
  player.WaitForText("Pick something tasty.");
  player.Tap("Bread");
  player.WaitForText("Swipe up to throw it!");

  // The throw itself ends the hint, which is checked before the pet has even reached the bread.
  const Ref<GameObject> bread = Throw(PlayTag::kFood);
  EXPECT_FALSE(player.Sees("Swipe up"));
  WaitForState(PetState::kEatFood);
  EXPECT_FALSE(CanPick());
  for (const char* gain : {"+3", "+50", "+10", "+20"}) player.WaitForText(gain, 3);
  WaitForPetToComeBack(player);

  EXPECT_FALSE(bread);
  // The bread thrown is gone, so what carries the tag now is the next one, already in hand.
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
  // The tutorial has been completed, so a second visit to the scene doesn't start it again.
  EXPECT_FALSE(player.Sees("Open the food list!"));
}

TEST_F(Play, AThrownItemKeepsThePickersOffAndCountsOnlyOnceThePetHasIt) {
  struct Road {
    const char* name;
    std::string_view item;
    Vec2 pixels;
    float seconds;
    /// The first gain to float up, or none when the pet never has the item.
    const char* gain;
  };
  // The swipes differ in speed: 450 pixels in 0.25 seconds is 1800 a second, while 1650 in 0.02 is
  // 82500. The missed road swipes like the first and is carried off after the throw.
  const Road roads[] = {{"eaten", "Apple", {0, 450}, 0.25f, "+20"},
                        {"thrown far", "Apple", {0, 1650}, 0.02f, "+20"},
                        {"missed", "Apple", {0, 450}, 0.25f, nullptr},
                        {"played with", "Teddy Bear", {0, 450}, 0.25f, "+40"}};
  Enter();
  const auto& labels = player.Find<HealthAndExpProccess>();
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    const char* tag = IsToy(road.item) ? PlayTag::kToy : PlayTag::kFood;
    Pick(player, road.item);
    const std::string shownBefore = labels.exp->text;
    const Ref<GameObject> item = Throw(tag, road.pixels, road.seconds);
    // Past the edge of the world, where nothing can catch it.
    if (!road.gain) item->SetPosition(item->Position() + Vec3(200, 0, 0));

    // Both flags stay set once raised, so a single bad frame during the flight fails the test even
    // if the next frame is right again.
    bool couldPick = false, counted = false;
    player.WaitUntil(
        [&] {
          // A toy has landed when it can be played with, food when the pet has taken it as its
          // own. A missed item does neither, and its flight ends when the object is gone.
          const bool hasLanded = IsToy(road.item) ? item->Get<ToySwipe>()->canPlay : Pet().food == item;
          if (!item || hasLanded) return true;
          couldPick = couldPick || CanPick();
          counted = counted || labels.exp->text != shownBefore;
          return false;
        },
        10, "the end of the flight");
    EXPECT_FALSE(couldPick) << "picking would clear the item in the air";
    EXPECT_FALSE(counted) << "the labels counted the item in the air";
    bool sawGains = false;
    player.WaitUntil(
        [&] {
          // For a missed item any "+" counts, as no gain at all may appear.
          sawGains = sawGains || player.Sees(road.gain ? road.gain : "+");
          return !item && CanPick();
        },
        30, "the item's end");
    // The gain can float up after the item has ended, so it gets three more seconds before the
    // road fails.
    if (road.gain && !sawGains) player.WaitForText(road.gain, 3);
    if (!road.gain) {
      EXPECT_FALSE(sawGains);
    }

    const nlohmann::json pet = PetOnServer();
    EXPECT_EQ(labels.exp->text, pet["experience"].dump());
    EXPECT_EQ(std::stod(labels.health->text), pet["health"].get<double>());
    EXPECT_TRUE(IsInHand(FindByTag(tag))) << "the next one comes into hand";
    WaitForPetToComeBack(player);
  }
}

TEST_F(Play, ARefusedOrFailedMealOrGameIsToldAndTheFiguresAreTheServers) {
  ScriptedNetwork& network = player.Network();
  // One way for the request to go wrong, the message the player must then see, and whether the
  // server has carried the request out all the same.
  struct Mishap {
    const char* name;
    std::function<void(const char* path)> arrange;
    const char* message;
    bool reachesServer;
  };
  const Mishap mishaps[] = {
      {"refused", [&](const char* path) { network.Answer(path, R"({"code":"ERROR","desc":"Not now"})"); },
       "Not now", false},
      {"failed", [&](const char* path) { network.Fail(path, 500); }, "Server error", false},
      {"damaged", [&](const char* path) { network.Answer(path, R"({"code":"OK","data":{"currentLev)"); },
       "Server error", false},
      {"stalled", [&](const char* path) { network.Hold(path); }, "Network error", false},
      {"lost after acting",
       [&](const char* path) {
         // Passes the request on to the server, which acts on it, then throws the reply away and
         // returns status 0 instead. The game can't tell this from a request that never arrived,
         // so it must ask the server for the true figures.
         network.Script(path, [&](const HttpRequest& request) {
           network.Fetch(request);
           return HttpResponse{0, "", "connection reset"};
         });
       },
       "Network error", true},
  };
  Enter();
  const auto& labels = player.Find<HealthAndExpProccess>();
  for (const auto& [item, path, gain] :
       {std::tuple{"Apple", "/Pets/Feeding", 20}, {"Teddy Bear", "/Pets/PlayPests", 40}}) {
    for (const Mishap& mishap : mishaps) {
      SCOPED_TRACE(testing::Message() << item << ", " << mishap.name);
      // Read anew for each mishap, because the one that reaches the server changes both figures
      // for those after it.
      const int experience = PetOnServer()["experience"];
      const int count = CountOnServer(item);
      Pick(player, item);
      // Set up after the item is in hand, so that the mishap strikes the throw.
      mishap.arrange(path);
      const Ref<GameObject> thrown = FindByTag(IsToy(item) ? PlayTag::kToy : PlayTag::kFood);
      ThrowItem(player);
      bool sawGains = false;
      const auto seeGains = [&] { sawGains = sawGains || player.Sees("+"); };
      // The comma runs the watch on every check and lets the message decide when to stop. The
      // limit is long because a stalled request has to time out first.
      player.WaitUntil([&] { return seeGains(), player.Sees(mishap.message); }, 40, mishap.message);
      // Restored before the message is closed, so that the reloads after a failure are answered
      // normally.
      network.Restore();
      player.TapWhenReady("ClosePopUp");
      player.WaitUntil([&] { return seeGains(), !thrown && CanPick(); }, 20, "the pet's return");
      player.Wait(1);

      const nlohmann::json pet = PetOnServer();
      // An apple lost after acting gives 20 more experience and one apple fewer; a refused one
      // changes neither. The labels must follow the server in both cases.
      EXPECT_EQ(pet["experience"], experience + (mishap.reachesServer ? gain : 0));
      EXPECT_EQ(CountOnServer(item), count - (mishap.reachesServer ? 1 : 0));
      EXPECT_EQ(labels.exp->text, pet["experience"].dump());
      EXPECT_EQ(std::stod(labels.health->text), pet["health"].get<double>());
      EXPECT_EQ(ItemUsing::instance->quanlity, std::to_string(CountOnServer(item)));
      // A stalled reply gives up long after the pet has had the item.
      if (std::string_view(mishap.name) != "stalled") {
        EXPECT_FALSE(sawGains);
      }
    }
  }
}

TEST_F(Play, AMealOrGameThrownOfflineSaysSoAndTheFiguresAreTheServersOnceOnline) {
  Enter();
  const auto& labels = player.Find<HealthAndExpProccess>();
  // Stays the expected figure for both items, since nothing thrown offline reaches the server.
  const std::string experience = PetOnServer()["experience"].dump();
  for (const char* item : {"Apple", "Teddy Bear"}) {
    SCOPED_TRACE(item);
    const std::string count = std::to_string(CountOnServer(item));
    Pick(player, item);
    player.SetOffline(true);
    const Ref<GameObject> thrown = FindByTag(IsToy(item) ? PlayTag::kToy : PlayTag::kFood);
    bool toldOtherwise = false;
    // Matches part of the network and server error messages but not the offline one, so it shows
    // whether the same failure was told a second time in other words.
    const auto watch = [&] { toldOtherwise = toldOtherwise || player.Sees("error, please"); };
    ThrowItem(player);
    player.WaitUntil([&] { return watch(), player.CanTap("ClosePopUp"); }, 5, "the message");
    EXPECT_TRUE(player.Sees("No internet connection, please connect and try again!")) << player.Describe();
    // At once, while the message is still opening.
    player.Tap("ClosePopUp");
    player.WaitUntil([&] { return watch(), !thrown && CanPick(); }, 20, "the pet's return");
    // Long enough for the reloads that follow a failure.
    for (int frame = 0; frame < 120; ++frame) {
      // Watched on every frame, since a message that came and went within the wait would be missed
      // by a look at the end.
      watch();
      player.Frame();
    }
    EXPECT_FALSE(toldOtherwise);
    EXPECT_FALSE(player.CanTap("ClosePopUp")) << "nothing else to tell: " << player.Describe();
    EXPECT_EQ(labels.exp->text, experience);

    player.SetOffline(false);
    // The server has not lost the item, so the count must return to what it was before the throw.
    player.WaitUntil([&] { return ItemUsing::instance->quanlity == count; }, 5, "the server's count");
    EXPECT_EQ(ItemUsing::instance->quanlityText->VisibleText(), count);
    EXPECT_FALSE(player.CanTap("ClosePopUp")) << player.Describe();
  }
  // The pet's panel has to show the same experience as the label, so that no gain has stayed
  // behind in the pet's own data.
  player.TapWhenReady("OpenInforPopUp");
  player.WaitForText("EXP: " + experience, 2);
}

TEST_F(Play, ThePetMaulsATeddyBear) {
  Enter();
  PickToy(player, "Teddy Bear");
  const Ref<GameObject> teddy = Throw(PlayTag::kToy);
  EXPECT_FALSE(player.Sees("Open the food list!")) << "a toy ends the tutorial too";
  WaitForState(PetState::kAttackToy);
  // The teddy bear must outlast this wait and be gone once the pet is back, which bounds its end
  // from both sides.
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
    // Holds the last height seen while the balloon existed, as there is no position left to read
    // after it has popped.
    float height = 0;
    int pushes = 0;
    std::string lastState;
    player.WaitUntil(
        [&] {
          if (balloon) height = balloon->Position().y;
          // Counts a push when the pet leaves the attack state, not for each frame spent in it, so
          // twenty frames of one attack are one push.
          if (Pet().State() != lastState && lastState == PetState::kAttackToyBalloon) ++pushes;
          lastState = Pet().State();
          return !balloon;
        },
        40);
    EXPECT_GT(height, 0.7f) << "it sank to the ground after a swipe of " << pixels.y;
    EXPECT_GE(pushes, fewestPushes);
    EXPECT_LE(pushes, mostPushes);
    // Narrows the range after the first balloon.
    fewestPushes = 8, mostPushes = 11;
    WaitForPetToComeBack(player);
    EXPECT_TRUE(CanPick());
  }
  EXPECT_EQ(CountOnServer("Balloon"), 0);

  // The three balloons are used up. A swipe now must leave the toy in hand instead of throwing it.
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
    // Each ball brings a goal, so one that was not cleared away before the next would make this
    // two.
    EXPECT_EQ(FindAllByTag(PlayTag::kGoal).size(), 1u);
    EXPECT_EQ(CountOnServer(name), 2);
  }
  PickToy(player, "Balloon");
  // A toy that isn't a ball takes the goal away as soon as it is picked.
  EXPECT_FALSE(FindByTag(PlayTag::kGoal));
}

TEST_F(Play, ThePetFightsEachMonsterToItsEnd) {
  Enter(true);
  // Collected over all the monsters, because a single fight need not show every movement. The
  // check after the loop asks that each listed state was seen at least once.
  std::set<std::string> petStates;
  for (const std::string_view name : nameMonster) {
    SCOPED_TRACE(name);
    PickToy(player, name);
    // Refers to the controller on the thrown toy, and turns false with it when the monster is
    // destroyed.
    const Ref<MonsterToyController> monster = Throw(PlayTag::kToy)->Get<MonsterToyController>();
    const double thrownAt = Time::Now();
    player.WaitUntil(
        [&] {
          petStates.insert(Pet().State());
          return monster->State() == MonsterState::kDie;
        },
        90);
    // A lower bound on the fight in game time, so a monster that dies at the first blow fails the
    // test.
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
  // Tried too early on purpose: the failure popup must appear and close again without spoiling the
  // later, real level-up.
  player.TapWhenReady("LevelUpPet");
  player.TapWhenReady("CloseFailedReward");
  player.TapWhenReady("CloseInforPopUp");
  player.Wait(1);

  // Three apples at 20 experience each bring 60, after which the game announces the level.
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
  // The level has cost 5 crystals, from 20 to 15, and the panel shows the rest when opened again.
  player.WaitForText("Crystals: 15");
}

TEST_F(Play, TheItemInHandGoesToTheNextPet) {
  Enter();
  FeedPet(player, "Apple");
  // Kept to show at the end that the ball thrown for the other pet has not been added to this
  // one's experience.
  const int foxExperience = PetIsPlaying::instance->experience;
  PickToy(player, "Beachball");
  // Changes the pet by its row in the storage list and waits until the new one is ready to play.
  const auto switchTo = [&](int row) {
    player.TapWhenReady("OpenPetStorageCanvas");
    player.Wait(1);
    player.Tap("SpawnPet", row);
    player.Wait(1);
    WaitForPetToComeBack(player);
  };
  switchTo(1);
  // More than one here would mean that the old pet stayed in the scene, and Pet() could then
  // answer for the wrong one.
  ASSERT_EQ(FindAllByTag(PlayTag::kPet).size(), 1u);
  EXPECT_EQ(Pet().Object().name, "Deer_Rare");
  EXPECT_EQ(Pet().Object().Position().y, 0);

  // Thrown without another pick: the ball chosen for the first pet is still in hand.
  Throw(PlayTag::kToy);
  player.WaitForText("GOAL!", 9);
  WaitForPetToComeBack(player);
  EXPECT_EQ(PetOnServer(1)["experience"], 35);
  switchTo(0);
  EXPECT_EQ(PetIsPlaying::instance->experience, foxExperience);
}

TEST_F(Play, APetChosenAsTheFirstComesInIsTheOnlyOneInIt) {
  // The first pet comes in half a second after the list of pets, and the storage panel is open by then.
  player.Network().Delay("GetListPetOfUser");
  player.TapWhenReady("GoToPlayWithPetsScene");
  player.WaitForScene(kPlayScene);
  player.TapWhenReady("OpenPetStorageCanvas");
  player.Wait(1);
  player.Network().Restore();
  // The limit of 0.4 seconds is shorter than the half second before the first pet comes in, so the
  // tap below falls before its arrival.
  player.WaitUntil([&] { return player.CanTap("SpawnPet"); }, 0.4f, "the storage rows");
  player.Tap("SpawnPet", 1);
  WaitForPetToComeBack(player);
  ASSERT_EQ(FindAllByTag(PlayTag::kPet).size(), 1u);
  EXPECT_EQ(Pet().Object().name, "Deer_Rare");
}

TEST_F(Play, AChangeOfModeClearsTheHandAndFreesThePet) {
  Enter();
  PickToy(player, "Balloon");
  Throw(PlayTag::kToy);
  // The change of mode has to strike while the pet is busy with the balloon, or there would be
  // nothing to free it from.
  WaitForState(PetState::kAttackToyBalloon);
  player.Tap("SwichCamera");
  WaitForPetToComeBack(player, 3);
  EXPECT_TRUE(CanPick());
  EXPECT_FALSE(player.CanTap("RotateLeft"));

  PickFood(player, "Apple");
  player.Tap("ChangeMapPanel");
  player.TapWhenReady("OpenMap1");
  EXPECT_TRUE(FindByName("Garden"));
  // A change of map empties the hand too, and the count beside it goes blank, as it belongs to the
  // item in hand.
  EXPECT_FALSE(FindByTag(PlayTag::kFood));
  EXPECT_EQ(ItemUsing::instance->quanlityText->VisibleText(), "");

  // A picker that is open across the change still puts its item before the camera in use.
  player.Tap("Food_Button");
  // Switches with the food list open, so the list was opened under one camera and the pick is made
  // under the other.
  player.Tap("SwichCamera");
  player.Tap("Apple");
  ThrowItem(player);
  WaitForState(PetState::kEatFood);
  EXPECT_EQ(CountOnServer("Apple"), 29);
}

/// The pet on show is of a species that this version of the game has no model for, so none stands in the
/// scene.
class PlayWithNoPetOnShow : public PlayJourney {
 protected:
  void SetUp() override {
    EditWorld("species.json", [](nlohmann::json& species) {
      // Copied from a complete entry, so that the new species differs in its id and name and lacks
      // nothing else.
      nlohmann::json newer = species[0];
      newer["id"] = 99;
      newer["name"] = "Unicorn";
      species.push_back(newer);
    });
    EditWorld("starter.json", [](nlohmann::json& starter) { starter["pets"][0]["species"] = "Unicorn"; });
    // Runs last, so that the game is set up on the edited data.
    PlayJourney::SetUp();
  }
};

TEST_F(PlayWithNoPetOnShow, ALevelUpClosedWhileNoPetStandsLeavesTheSceneWorking) {
  player.TapWhenReady("GoToPlayWithPetsScene");
  player.WaitForScene(kPlayScene);
  // Gives a pet time to come in, so that its absence below is not just an early look.
  player.Wait(2);
  ASSERT_FALSE(FindByTag(PlayTag::kPet));
  // The pet has earned its level elsewhere: the server pays it.
  player.Network().Answer("/PetUpGrade/PetsLevelUp",
                          R"({"code":"OK","data":{"currentLevel":2,"bonus":{"gold":100}},"desc":""})", 1);
  player.Tap("OpenInforPopUp");
  player.TapWhenReady("LevelUpPet");
  player.TapWhenReady("CloseReward");
  player.Wait(1);
  // With no pet standing there is nothing to celebrate over, and closing the reward must not start
  // the announcement.
  EXPECT_FALSE(player.Sees("LEVEL UP!"));
}

/// Every meal passes a growth milestone, whose bonus the server pays as it takes the meal.
class Milestones : public PlayJourney {
 protected:
  void SetUp() override {
    // A milestone at every millimetre means that the growth from one meal is enough to pass one.
    EditWorld("rules.json", [](nlohmann::json& rules) { rules["pets"]["milestoneMillimetres"] = 1; });
    PlayJourney::SetUp();
  }

  // Reads the scale the popup is heading for, not its present one. A bonus that has begun to open
  // counts as shown, and one that is still closing counts as gone.
  bool BonusShows() { return Tween::TargetScale(*player.Find<BonusCanvasControl>().popUpBonus) > 0; }
  double Gold() { return player.AskServer("/UserInfor/UserInfor")["data"]["gold"]; }

  /// A meal whose bonus reply lands while the player looks at the pet's panel.
  void PaidWhileBusy(const char* opener = "OpenInforPopUp") {
    const double gold = Gold();
    // Holds the reply back but not the request: the server pays at once, while the game learns of
    // it after Restore.
    player.Network().Delay("/Pets/Feeding");
    Pick(player, "Apple");
    Throw(PlayTag::kFood);
    // The panel may open only after the request has gone out, so that the reply is what arrives
    // while the player is busy.
    player.WaitUntil([this] { return !player.Network().Sent("/Pets/Feeding").empty(); });
    player.Tap(opener);
    player.Wait(0.5f);
    EXPECT_EQ(Gold(), gold + 150) << "the server has paid";
    // Lets the reply land with the panel still open. The bonus must then wait, and the callers
    // decide how the wait ends.
    player.Network().Restore();
    player.Wait(1);
    EXPECT_FALSE(BonusShows()) << "the pet's panel is open";
  }

  /// The hub, and back, show no bonus again.
  void NoBonusAgain() {
    // Needs the play scene, as it leaves by that scene's exit button. The bonus is given time to
    // close first, so that the closing one isn't taken for a second.
    player.WaitUntil([this] { return !BonusShows(); }, 2, "the bonus to close");
    player.TapWhenReady("BackToMainByButtonExit");
    player.WaitForScene(kMainScene);
    player.Wait(2);
    EXPECT_FALSE(BonusShows());
  }
};

TEST_F(Milestones, ABonusPaidWhileThePlayerIsBusyShowsOnceTheyAreDone) {
  Enter();
  PaidWhileBusy();
  player.TapWhenReady("CloseInforPopUp");
  player.WaitUntil([this] { return BonusShows(); }, 2, "the bonus");
  // The amount is the 150 gold that the server was seen to pay, so the waiting bonus has kept its
  // figure.
  player.WaitForText("+150");
  player.TapWhenReady("ClosePopUpBonus");
  NoBonusAgain();
}

TEST_F(Milestones, ABonusStillWaitingWhenThePlayerLeavesShowsOnceInTheHub) {
  Enter();
  PaidWhileBusy();
  // A pause leads out of the scene whatever is open.
  player.Pause();
  player.Resume();
  player.WaitForScene(kMainScene);
  player.WaitUntil([this] { return BonusShows(); }, 3, "the bonus in the hub");
  player.WaitForText("+150");
  player.TapWhenReady("ClosePopUpBonus");
  player.WaitUntil([this] { return !BonusShows(); }, 2, "the bonus to close");
  // Back to the scene where the bonus was earned, which must not show it a second time, and then
  // once more to the hub.
  EnterPlayScene(player);
  player.Wait(1);
  EXPECT_FALSE(BonusShows());
  NoBonusAgain();
}

TEST_F(Milestones, ABonusStillWaitingWhenTheGameIsKilledShowsOnceAtItsPlayersNextStartOnly) {
  Enter();
  PaidWhileBusy();
  // The game is killed with the bonus waiting, and another player's start shows nothing of it.
  const PhoneHolder first = HandPhoneToNewGuest(player);
  player.Wait(2);
  EXPECT_FALSE(BonusShows());

  // The bonus was stored for its own player, so it has to survive the other guest's session and
  // appear when the phone returns.
  HandPhoneBack(player, first);
  player.WaitUntil([this] { return BonusShows(); }, 3, "the bonus at its player's next start");
  player.WaitForText("+150");
  player.TapWhenReady("ClosePopUpBonus");
  player.WaitUntil([this] { return !BonusShows(); }, 2, "the bonus to close");
  // Starts the game again as the same player: a bonus that has been shown must be gone from
  // storage as well, not just from the screen.
  player.Restart();
  ReachHub(player);
  player.Wait(2);
  EXPECT_FALSE(BonusShows());
}

}  // namespace
}  // namespace wyldra::test
