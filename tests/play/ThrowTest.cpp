/*
 * Drives throws of food and toys through scripted swipes and checks where they land, how the pet
 * answers and what the server is sent. A throw follows a fixed order: an item is picked, Throw
 * swipes it and hands back the thrown object, the test waits for a pet state or a landing, and the
 * pet must come back before the next throw. ThrowEach repeats this for both camera modes, each toy
 * and each swipe, and the toy tests pass in only the part that differs.
 */
#include <functional>
#include <set>
#include <span>

#include "core/player/GlobalControl.h"
#include "core/player/PetIsPlaying.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Text.h"
#include "play/PlayJourney.h"
#include "play/items/ToySwipe.h"
#include "play/panels/HealthAndExpProccess.h"

namespace wyldra::test {
namespace {

using Throwing = PlayJourney;

// A success with empty data, so that no bonus popup opens. An open popup would keep the next throw
// from happening, as OnlyALongSwipeOnTheWorldThrows shows.
constexpr char kNoBonus[] = R"({"code":"OK","data":{}})";

// A drag and how long it takes, which together give the speed: 300 pixels in 0.1 s is 3000 pixels
// a second, the same drag in 0.5 s only 600.
struct Swipe {
  Vec2 pixels;
  float seconds;
};

Vec2 OnScreen(const GameObject& object) { return Camera::Main()->WorldToScreen(object.Position()); }

constexpr Swipe kOrdinary[] = {{{0, 300}, 0.1f}, {{0, 300}, 0.5f},   {{0, 700}, 0.1f},
                               {{0, 700}, 0.5f}, {{250, 450}, 0.3f}, {{-250, 450}, 0.3f}};
// Extremes of speed, slant and direction. The first covers 1650 pixels in 0.02 s, one goes
// backwards, and the 51-pixel one is a single pixel longer than the 50-pixel swipe that must not
// throw at all.
constexpr Swipe kWild[] = {{{0, 1650}, 0.02f}, {{-500, 60}, 0.05f}, {{0, -200}, 0.1f},
                           {{0, 51}, 0.5f},    {{900, 900}, 0.05f}, {{-900, 1600}, 0.03f}};

/// Enough of every toy for a dozen throws.
class ToyThrowing : public PlayJourney {
 protected:
  static constexpr std::string_view kToys[] = {"Balloon",    "Baseball", "Beachball", "Table Tennis",
                                               "Teddy Bear", "Snail",    "Octopus",   "Chest",
                                               "Rooster",    "Cactus"};

  void Stock(nlohmann::json& items) override {
    // ThrowEach needs up to 12 of each toy, 2 modes times 6 swipes, so 20 cannot run out midway.
    for (const std::string_view name : kToys) items[std::string(name)] = 20;
  }

  /// In each mode, throws each toy with each swipe and plays with it; then the pet must come back, called by
  /// the bell if its toy is still about.
  void ThrowEach(std::span<const Swipe> swipes,
                 const std::function<void(std::string_view, const Ref<GameObject>&)>& play) {
    player.Network().Answer("/Pets/PlayPests", kNoBonus);
    Enter();
    for (int mode = 0; mode < 2; ++mode) {
      for (const std::string_view name : kToys) {
        for (const Swipe& swipe : swipes) {
          SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << name << ", swipe " << swipe.pixels.x
                                          << ", " << swipe.pixels.y << " in " << swipe.seconds << " s");
          PickToy(player, name);
          const Ref<GameObject> toy = Throw(PlayTag::kToy, swipe.pixels, swipe.seconds);
          play(name, toy);
          // The reference turns false once its object is gone, which is how a balloon ends when
          // the pet has played with it.
          if (toy) player.Tap("BellButton");
          WaitForPetToComeBack(player);
          EXPECT_TRUE(CanPick());
        }
      }
      // Brings the other mode for the second round. After that round the tap only switches back,
      // with no throws to follow.
      player.Tap("SwichCamera");
      player.Wait(1);
    }
  }
};

TEST_F(Throwing, AnOrdinarySwipeLandsInViewAndAWildOneInReach) {
  constexpr Rect kClearOfTheButtons{{40, 300}, {1040, 1400}};
  player.Network().Answer("/Pets/Feeding", kNoBonus);
  Enter();
  for (int mode = 0; mode < 2; ++mode) {
    PickFood(player, "Apple");
    // Reads the landing point while the pet is eating, when the food object still exists, and only
    // then waits for the pet. The food is picked once per mode, so each of the twelve throws
    // relies on the item being back in hand after the one before.
    const auto feed = [&](const Swipe& swipe) {
      const Ref<GameObject> food = Throw(PlayTag::kFood, swipe.pixels, swipe.seconds);
      WaitForState(PetState::kEatFood, 10);
      const Vec2 landing = OnScreen(food);
      WaitForPetToComeBack(player);
      return landing;
    };
    for (const Swipe& swipe : kOrdinary) {
      const Vec2 landing = feed(swipe);
      EXPECT_TRUE(kClearOfTheButtons.Contains(landing)) << "mode " << mode << ", swipe " << swipe.pixels.y
                                                        << " landed at " << landing.x << ", " << landing.y;
    }
    // Where a wild throw lands is ignored; the check is inside feed, where the pet must reach the
    // food and start eating in time.
    for (const Swipe& swipe : kWild) feed(swipe);
    player.Tap("SwichCamera");
    player.Turn(100, 0);
    player.Wait(1);
  }
}

TEST_F(ToyThrowing, EveryToyFromAnOrdinarySwipeIsPlayedWithInBothModes) {
  ThrowEach(kOrdinary, [&](std::string_view name, const Ref<GameObject>& toy) {
    // Starts far above the heights compared with below, so the first sample replaces it.
    float lowest = 1000;
    std::set<std::string> petStates;
    // Runs again and again while waiting, and records as it goes: a short-lived pet state or the
    // lowest point of a flight could not be read afterwards. The balloon returns before the lines
    // that read through the toy, because its object disappears during play.
    const auto isPlayedWith = [&] {
      if (toy) lowest = std::min(lowest, toy->Position().y);
      petStates.insert(Pet().State());
      if (name == kBalloon) return !toy;
      if (IsMonsterToy(*toy) || name == "Teddy Bear")
        return petStates.contains(PetState::kAttackMonter) || petStates.contains(PetState::kAttackToy);
      // An earlier goal's text may still be up while the ball is in the air.
      return toy->Get<ToySwipe>()->canPlay && player.Sees("GOAL!");
    };
    player.WaitUntil(isPlayedWith, 60);
    if (name != kBalloon) return;
    // Only the balloon gets this far. Its attack state must have been seen at some moment of the
    // wait, and no sampled height may have been 0.7 or less.
    EXPECT_TRUE(petStates.contains(PetState::kAttackToyBalloon));
    EXPECT_GT(lowest, 0.7f) << "it sank to the ground";
  });
}

TEST_F(ToyThrowing, NoWildThrowOfAToyIsLostOffTheWorld) {
  ThrowEach(kWild, [&](std::string_view name, const Ref<GameObject>& toy) {
    // A balloon is played with in the air.
    player.WaitUntil([&] { return !toy || toy->Get<ToySwipe>()->canPlay || name == kBalloon; }, 20,
                     "landing");
  });
}

TEST_F(Throwing, OnlyALongSwipeOnTheWorldThrows) {
  Enter();
  PickFood(player, "Apple");
  // Neither gesture may throw: this one is too short, and the next is long enough but starts on a
  // button. The food must still be in hand after both.
  ThrowItem(player, {0, 50});
  player.Swipe({140, 140}, {500, 800}, 0.2f);  // From the food button.
  EXPECT_TRUE(IsInHand(FindByTag(PlayTag::kFood)));

  player.Network().Answer("/Pets/Feeding", R"({"code":"OK","data":{"isBonus":true,"bonus":{"gold":150}}})");
  Throw(PlayTag::kFood);
  player.WaitForText("+150");
  WaitForState(PetState::kEatFood);
  WaitForPetToComeBack(player);
  // Must do nothing, so both the requests sent and the feeding count stay at the one real feeding.
  ThrowItem(player);
  EXPECT_EQ(player.Network().Sent("/Pets/Feeding").size(), 1u) << "the bonus popup is open";
  EXPECT_EQ(GlobalControl::Instance->feedingAmount, 1);
}

TEST_F(Throwing, SlantingSwipesNeverTurnThePetOutOfView) {
  Enter();
  player.Tap("ChangeMapPanel");
  player.TapWhenReady("OpenMap1");
  player.Wait(1);
  // Eight drags of 400 pixels make 3200 to one side. Below 540 the view has turned at all; above
  // 300 the turns have not added up until the pet slips out at the edge.
  for (int swipe = 0; swipe < 8; ++swipe) ThrowItem(player, {400, 500}, 0.1f);
  player.Tap("BellButton");
  WaitForPetToComeBack(player);
  EXPECT_LT(OnScreen(Pet().Object()).x, 540) << "the view follows the drag";
  EXPECT_GT(OnScreen(Pet().Object()).x, 300);
}

TEST_F(Throwing, FoodPickedBeforeThePetAppearsIsEaten) {
  // Goes in step by step instead of through Enter, to pick the food before the pet exists. The
  // assertion on the missing pet guards that moment; with the pet already there the test would
  // prove nothing.
  player.TapWhenReady("GoToPlayWithPetsScene");
  player.WaitForScene(kPlayScene);
  player.Wait(0.1f);
  PickFood(player, "Apple");
  ASSERT_FALSE(FindByTag(PlayTag::kPet));
  WaitForPetToComeBack(player);
  Throw(PlayTag::kFood);
  WaitForState(PetState::kEatFood);
}

TEST_F(Throwing, HealthKeepsItsFractionAndStaysWithinItsBounds) {
  Enter();
  Text& label = player.Find<HealthAndExpProccess>().health;
  // The health is taken from the label's text. An apple adds 5, so 45.7 becomes 50.7 with its
  // fraction kept, while 97 would reach 102 and stops at 100.
  for (const auto& [before, after] : {std::pair{"45.7", "50.7"}, {"97", "100"}}) {
    label.text = before;
    FeedPet(player, "Apple");
    EXPECT_EQ(label.text, after);
  }
  label.text = "3";
  PickToy(player, "Baseball");
  Throw(PlayTag::kToy);
  // The stored health is down to its lower bound as soon as the ball is thrown, before the label
  // shows it.
  EXPECT_EQ(PetIsPlaying::instance->health, 0);
  // The labels follow once the pet has the ball.
  player.WaitUntil([&] { return label.text == "0"; }, 10, "a health of 0");
  player.WaitForText("-10");
  EXPECT_FALSE(player.Sees("+-")) << "a loss of weight has one sign";
}

}  // namespace
}  // namespace wyldra::test
