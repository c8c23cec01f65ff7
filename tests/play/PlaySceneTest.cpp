/*
 * Plays the pet scene through as a player would: enters it with a chosen pet or without one,
 * feeds, throws toys, rings the bell, pans and changes the camera, then looks at what is shown and
 * what the server holds. Choices and canned replies are set before the scene is entered, so that
 * it finds them as it starts. Where the pet roams by itself, the tests sample it in short waits
 * and check its place on screen each time.
 */
#include <map>

#include "core/player/GlobalControl.h"
#include "core/player/PetIsPlaying.h"
#include "core/player/PetStorageRepository.h"
#include "platform/animation/Animation.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/system/UiSystem.h"
#include "play/PlayJourney.h"
#include "play/camera/RotateCamera.h"
#include "play/camera/SwitchCamera.h"
#include "play/items/pickers/FoodAvailable.h"
#include "play/items/pickers/ToyAvailable.h"
#include "play/panels/HealthAndExpProccess.h"
#include "play/pet/TextConversation.h"
#include "play/pet/habits/PetMoveToPlayer.h"

namespace wyldra::test {
namespace {

using PlayScene = PlayJourney;

TEST_F(PlayScene, AChosenPetIsShownThoughTheListFails) {
  // Index 1 is the Deer that the journey adds to the starter pets. Choosing it before entering
  // lets the scene show it without the list.
  GlobalControl::Instance->GetDataPet(PetStorageRepository::Instance->response.data.at(1));
  player.Network().Fail("/Pets/GetListPetOfUser");
  Enter();
  player.TapWhenReady("OK");
  EXPECT_EQ(Pet().Object().name, "Deer_Rare");
  FeedPet(player, "Apple");
  EXPECT_EQ(PetOnServer(1)["experience"], 20);
}

TEST_F(PlayScene, AChosenPetIsShownWithoutTheList) {
  GlobalControl::Instance->GetDataPet(PetStorageRepository::Instance->response.data.at(1));
  player.Network().Hold("/Pets/GetListPetOfUser");
  Enter();
  EXPECT_EQ(Pet().Object().name, "Deer_Rare");
  FeedPet(player, "Apple");
  EXPECT_EQ(PetOnServer(1)["experience"], 20);
}

TEST_F(PlayScene, APetWithAFractionOfHealthIsShownWithItAndCanBeFed) {
  nlohmann::json list = player.AskServer("/Pets/GetListPetOfUser");
  list["data"][0]["health"] = 45.7;
  player.Network().Answer("/Pets/GetListPetOfUser", list.dump());
  // The first pass takes the pet from the list's reply, the second has it chosen beforehand. The
  // canned reply isn't touched by feeding, so the second pass starts at 45.7 again.
  for (const bool isChosen : {false, true}) {
    SCOPED_TRACE(isChosen ? "chosen" : "the first");
    if (isChosen) {
      // Back in the main scene the list may still be on its way, and `at` throws on an empty one.
      player.WaitUntil([] { return !PetStorageRepository::Instance->response.data.empty(); });
      GlobalControl::Instance->GetDataPet(PetStorageRepository::Instance->response.data.at(0));
    }
    Enter();
    const auto& labels = player.Find<HealthAndExpProccess>();
    // Taken from the list, the number kept loses its fraction while the label keeps it; an apple
    // then adds 5 to what is shown, 45.7 to 50.7.
    EXPECT_EQ(PetIsPlaying::instance->health, isChosen ? 45.7 : 45);
    EXPECT_EQ(labels.health->text, "45.7");
    FeedPet(player, "Apple");
    EXPECT_EQ(labels.health->text, "50.7");
    player.Tap("BackToMainByButtonExit");
    player.WaitForScene(kMainScene);
  }
}

TEST_F(PlayScene, WithNoPetItSaysSoAndLeadsBack) {
  player.Network().Answer("/Pets/GetListPetOfUser", R"({"code":"OK","data":[]})");
  player.TapWhenReady("GoToPlayWithPetsScene");
  player.WaitForText("You have no pet yet");
  player.TapWhenReady("OK");
  player.WaitForScene(kMainScene);
}

TEST_F(PlayScene, APetLeftAloneLivesInViewAndAnswersTheBell) {
  Enter();
  WaitForState(PetState::kLive);
  // The first spell is spent idling whatever the plan says, so skip it and watch one whole round.
  const Animation& animation = Pet().Object().Get<Animation>();
  player.WaitUntil([&] { return animation.CurrentClip() != "Idle"; }, 40);
  std::map<std::string, float> seconds;
  // 550 waits of a tenth make 55 seconds. The least times below add up to 41.5, which leaves 13.5
  // for how the round happens to fall.
  for (int tenth = 0; tenth < 550; ++tenth) {
    player.Wait(0.1f);
    // A clip that hasn't come up yet starts from zero, so one that never plays fails its check
    // below.
    seconds[std::string(animation.CurrentClip())] += 0.1f;
    const float x = player.Where(PlayTag::kPet).at(0).point.x;
    ASSERT_TRUE(x > 100 && x < 980) << x;
  }
  EXPECT_GT(seconds["Walk"], 18.3f);
  EXPECT_GT(seconds["Sleep"], 10.8f);
  EXPECT_GT(seconds["Idle"], 8.3f);
  EXPECT_GT(seconds["Run"], 3.3f);
  EXPECT_GT(seconds["Surprise"], 0.8f);

  player.Tap("BellButton");
  EXPECT_EQ(Pet().State(), PetState::kMoveToPlayerByBell);
  WaitForPetToComeBack(player);
  EXPECT_TRUE(FindByType<TextConversation>());
  player.Wait(4);
  EXPECT_FALSE(FindByType<TextConversation>());
}

TEST_F(PlayScene, AHungryOrBoredPetAlwaysSaysSoOnItsWayBack) {
  Enter();
  // Sends the pet back twenty times with the given health and experience, and notes each line it
  // says, or an empty one for silence.
  const auto linesOnTheWayBack = [&](double health, int experience) {
    PetIsPlaying::instance->health = health;
    PetIsPlaying::instance->experience = experience;
    std::vector<std::string> lines;
    for (int time = 0; time < 20; ++time) {
      player.Wait(0.137f);
      Pet().ChangeState(PetState::kMoveToPlayerStart);
      player.Frame();
      const auto bubble = FindByType<TextConversation>();
      lines.push_back(bubble ? bubble->Object().GetInChildren<Text>()->text : "");
    }
    return lines;
  };
  // The values sit on either side of a limit: 19.5 is hungry and 20 isn't, 14 is bored and 15
  // isn't. Experience 100 keeps boredom out of the first call, health 20 keeps hunger out of the
  // second.
  const std::vector<std::string> hungry = linesOnTheWayBack(19.5, 100);
  const std::vector<std::string> bored = linesOnTheWayBack(20, 14);
  const std::vector<std::string> content = linesOnTheWayBack(20, 15);
  EXPECT_THAT(hungry, testing::Not(testing::Contains("")));
  EXPECT_THAT(bored, testing::Not(testing::Contains("")));
  for (const std::string& line : bored) EXPECT_THAT(hungry, testing::Not(testing::Contains(line)));
  // A content pet sometimes speaks and sometimes doesn't, so twenty returns have to show both.
  EXPECT_THAT(content, testing::Contains(""));
  EXPECT_THAT(content, testing::Contains(testing::Ne("")));
}

TEST_F(PlayScene, ABoarFightsInViewThoughItKeepsItsDistance) {
  PetUsers boar = PetStorageRepository::Instance->response.data.at(0);
  boar.classPets = "Wild_Boar";
  GlobalControl::Instance->GetDataPet(boar);
  nlohmann::json list = player.AskServer("/Pets/GetListPetOfUser");
  // The chosen copy and the list's reply are given the same class, so that they agree whichever
  // the scene reads.
  list["data"][0]["classPets"] = boar.classPets;
  player.Network().Answer("/Pets/GetListPetOfUser", list.dump());
  Enter();
  ASSERT_EQ(Pet().Object().name, "Wild_Boar_Common");
  PickToy(player, "Snail");
  for (const Vec2 swipe : {Vec2(0, 300), Vec2(150, 500), Vec2(0, 700)}) {
    const Ref<GameObject> snail = Throw(PlayTag::kToy, swipe);
    // The reference turns false once the toy is gone, which ends the watch before the 90 seconds
    // are up.
    for (int second = 0; snail && second < 90; ++second) {
      const Vec2 feet(Camera::Main()->WorldToScreen(Pet().Object().Position()));
      ASSERT_TRUE(feet.x > 60 && feet.x < 1020 && feet.y > 250) << feet.x << ", " << feet.y;
      player.Wait(1);
    }
    WaitForPetToComeBack(player, 40);
  }
}

TEST_F(PlayScene, APickerListsWhatIsOwnedWithAShortcutBeforeEveryFifth) {
  Enter();
  player.Tap("Toy_Button");
  player.Tap("Food_Button");
  EXPECT_FALSE(player.Sees("Balloon"));
  std::string rows;
  for (const GameObject* row : player.Find<FoodAvailable>().foodConent->Children()) {
    rows += row->name == "OpenShopItemInMain" ? 'S' : 'f';
  }
  // Places 0 and 5 hold the shortcut: one before the first food and one before the fifth.
  EXPECT_EQ(rows, "SffffSf");
}

TEST_F(PlayScene, AShopTripFromAPickerBringsBackThePetOnShow) {
  Enter();
  player.TapWhenReady("OpenPetStorageCanvas");
  player.Wait(1);
  player.Tap("SpawnPet", 1);
  WaitForPetToComeBack(player);
  FeedPet(player, "Apple");
  player.Tap("Toy_Button");
  player.Tap("OpenShopItemInMain", 1);
  WaitForHub(player);
  player.TapWhenReady("CloseItemShopCanvas");
  player.WaitForScene(kPlayScene);
  WaitForPetToComeBack(player);
  EXPECT_EQ(Pet().Object().name, "Deer_Rare");
  EXPECT_EQ(player.Find<HealthAndExpProccess>().exp->text, "20");
  EXPECT_EQ(PetIsPlaying::instance->experience, PetOnServer(1)["experience"]);
}

TEST_F(PlayScene, PanningStopsAtTheEdgeAndThePetFollows) {
  Enter();
  RotateCamera& pan = player.Find<RotateCamera>();
  // A pan goes on until it is stopped, and a second is enough to reach the edge, 1000 on the right
  // and 993 on the left.
  pan.RotateRight();
  player.Wait(1);
  EXPECT_EQ(pan.Object().Position().x, 1000);
  pan.StopRotateRight();
  pan.RotateLeft();
  player.Wait(1);
  EXPECT_EQ(pan.Object().Position().x, 993);
  pan.StopRotateLeft();
  player.Tap("BellButton");
  WaitForPetToComeBack(player);
  EXPECT_NEAR(player.Where(PlayTag::kPet).at(0).point.x, 540, 40);
}

TEST_F(PlayScene, APetLivingByThePannedCameraStaysInItsView) {
  Enter();
  WaitForState(PetState::kLive);
  const auto watchItLive = [&](int tenths) {
    WaitForPetToComeBack(player, 5);
    WaitForState(PetState::kLive, 5);
    float walked = 0;
    Vec3 before = Pet().Object().Position();
    for (int tenth = 0; tenth < tenths; ++tenth) {
      player.Wait(0.1f);
      const Vec3 feet = Camera::Main()->WorldToScreen(Pet().Object().Position());
      // A point behind the camera can project to a place on screen too, so depth has to be checked
      // along with x and y.
      ASSERT_TRUE(feet.z > 0 && feet.x > 60 && feet.x < 1020 && feet.y > 250 && feet.y < 1700)
          << feet.x << ", " << feet.y << " in " << Pet().State();
      // Adds up the path from sample to sample, so that a pet that merely stands in view doesn't
      // pass.
      walked += Distance(before, Pet().Object().Position());
      before = Pet().Object().Position();
    }
    EXPECT_GT(walked, 3);
  };
  const RotateCamera& pan = player.Find<RotateCamera>();
  for (const auto& [button, end] : {std::pair{"RotateLeft", RotateCamera::kLeftmost},
                                    std::pair{"RotateRight", RotateCamera::kRightmost}}) {
    SCOPED_TRACE(button);
    const Vec2 held = player.Where(button).at(0).point;
    // A swipe from a point to itself is a hold, here long enough to pan all the way to the end.
    player.Swipe(held, held, 0.8f);
    ASSERT_EQ(pan.Object().Position().x, end);
    watchItLive(550);
  }
  // The phone's camera looks on from elsewhere.
  player.Tap("SwichCamera");
  watchItLive(300);
}

TEST_F(PlayScene, LostTrackingOffersATerrainInCameraModeOnly) {
  Enter();
  player.SetTracking(TrackingLoss::InsufficientLight);
  player.Wait(1);
  player.Tap("SwichCamera");
  player.TapWhenReady("No");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("cannot find the ground"));
  // The first tap leaves camera mode and the second goes back in, which brings the offer up again
  // after the "No".
  player.Tap("SwichCamera");
  player.Tap("SwichCamera");
  player.TapWhenReady("Yes");
  EXPECT_TRUE(SwitchCamera::IsTerrainMode());
}

TEST_F(PlayScene, APetThatStartsWithItsHabitsIsHandedOverAtTheMarker) {
  Enter();
  PetEatController& controller = Pet();
  PetMoveToPlayer& way = controller.Object().Get<PetMoveToPlayer>();
  // Swaps the roles by hand: controller off, walk on, pet moved 3 units away. The walk has to
  // bring it to the marker, then switch the controller on and itself off.
  controller.SetEnabled(false);
  controller.Object().localPosition += 3.f * kForward;
  way.SetEnabled(true);
  player.WaitUntil([&] { return controller.IsEnabled(); }, 2);
  EXPECT_FALSE(way.IsEnabled());
  EXPECT_LT(controller.DistanceTo(way.placeOfPet->Position()), 0.1f);
}

TEST_F(PlayScene, TheFoodAndToyButtonsLookOffAndIgnoreTapsWhileThePetIsBusy) {
  // Whether the control's own face is drawn switched off.
  const auto looksOff = [](std::string_view name) {
    const UiSnapshot drawn = UiSystem::Current().Snapshot(UiSnapshot::Purpose::Drawing);
    const auto face = std::ranges::find_if(drawn.onScreen, [&](const PlacedWidget& placed) {
      // Other widgets may share the button's object and its name, so the cast picks out the image.
      return placed.widget->Object().name == name && dynamic_cast<const Image*>(placed.widget);
    });
    EXPECT_NE(face, drawn.onScreen.end()) << name << " is not drawn";
    return face != drawn.onScreen.end() && face->saturation < 1 && face->tint.a < 1;
  };
  // Asked for true, both have to look off; asked for false, neither may. One of each fails both
  // ways.
  const auto bothLook = [&](bool off) {
    return looksOff(PlayObject::kFoodButton) == off && looksOff(PlayObject::kToyButton) == off;
  };
  Enter();
  EXPECT_TRUE(bothLook(false));

  const struct {
    const char *picker, *item, *tag, *busy;
  } cases[] = {{PlayObject::kFoodButton, "Apple", PlayTag::kFood, PetState::kEatFood},
               {PlayObject::kToyButton, "Teddy Bear", PlayTag::kToy, PetState::kAttackToy}};
  for (const auto& [picker, item, tag, busy] : cases) {
    SCOPED_TRACE(item);
    player.Tap(picker);
    player.Tap(item);
    Throw(tag);
    WaitForState(busy);
    EXPECT_TRUE(bothLook(true));
    player.Touch(player.Where(picker).at(0).point);
    EXPECT_FALSE(player.Find<FoodAvailable>().isActive || player.Find<ToyAvailable>().isActive);
    WaitForPetToComeBack(player, 20);
    EXPECT_TRUE(bothLook(false));
  }
}

}  // namespace
}  // namespace wyldra::test
