/*
 * Checks where thrown traps land, which swipes throw at all, and how traps in the air count
 * towards the limit. Swipes start from the trap in hand, or from chosen points where nothing
 * should be thrown, and the results are read from the scene's objects, the controller's counts and
 * the server's list. Reloading the scene rebuilds the clearing from what the server knows, which
 * some tests use to empty it and one to see its traps again.
 */
#include "traps/throwing/TrapThrowing.h"

#include <random>

#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Scenes.h"
#include "support/TrapJourney.h"
#include "traps/placed/ActiveTrapController.h"

namespace wyldra::test {
namespace {

using testing::SizeIs;

class TrapThrowingTest : public TrapJourney {
 protected:
  void SetUp() override {
    SignInAsGuest(player);
    // Saved before the scene opens, so that no tutorial popup gets in the way of throws made in
    // quick succession.
    GamePlayerPrefs::getInstant().SaveToturialPetTrap(1);
    EnterTrapScene(player);
  }

  /// Leaves the trap in the air.
  void Flick(std::string_view kind) { player.Swipe(TrapInHand(kind), TrapInHand(kind) + Vec2(0, 500), 0.1f); }

  void ExpectTrapsSideBySideInView(int count) {
    constexpr Rect kBetweenTrayAndTrees{{180, 640}, {900, 1100}};
    constexpr float kSignWidth = 310;
    std::vector<float> columns;
    for (const ActiveTrapController& trap : FindAllByType<ActiveTrapController>()) {
      const Vec3 place = trap.Object().Position();
      const Vec2 point(Camera::Main()->WorldToScreen(place));
      EXPECT_NEAR(place.y, 0, 0.05f);
      EXPECT_TRUE(kBetweenTrayAndTrees.Contains(point)) << point.x << ", " << point.y;
      // Each trap is compared with those before it, which covers every pair once.
      for (const float other : columns) EXPECT_GT(std::abs(point.x - other), kSignWidth);
      columns.push_back(point.x);
    }
    EXPECT_THAT(columns, SizeIs(count));
    const auto throwables = FindAllByType<TrapThrowing>();
    // All three kinds must be back in hand and ready, with none left in flight.
    EXPECT_EQ(std::ranges::count(throwables, true, &TrapThrowing::canInteracted), 3);
  }
};

TEST_F(TrapThrowingTest, EveryThrowHoweverWildLandsInViewOnASpotOfItsOwnOrComesBack) {
  constexpr int kRounds = 60;
  constexpr std::array kSeconds{0.f, 0.05f, 0.15f, 0.25f, 0.5f, 3.f};
  // The server never hears of them, so each round starts with an empty clearing and a full hand.
  player.Network().Hold("/Trapping");
  // The fixed seed gives the same swipes on each run, so a failing round can be repeated.
  std::mt19937 dice(1);
  // Both ends are included: draw(-200, 200) picks among 401 values.
  const auto draw = [&](int from, int to) { return from + static_cast<int>(dice() % (to - from + 1)); };

  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    testing::Message throws;
    int set = 0;
    for (const TrapKind& kind : kTrapKinds) {
      const Vec2 from = TrapInHand(kind.itemName);
      const bool isOrdinary = round % 2 == 0;
      Vec2 swipe(0);
      // Draws again until the swipe is at least 60 pixels long, since a short one throws nothing
      // and would be counted as a trap set.
      while (glm::length(swipe) < 60) {
        swipe =
            isOrdinary ? Vec2{draw(-200, 200), draw(300, 700)} : Vec2{draw(0, 1079), draw(0, 1919)} - from;
      }
      const float seconds = kSeconds[draw(0, kSeconds.size() - 1)];
      throws << swipe.x << ", " << swipe.y << " in " << seconds << " s; ";
      ThrowTrap(player, kind.itemName, swipe, seconds);
      if (!player.Sees("That spot is taken")) ++set;
      // A message still on screen would make the next throw look refused as well.
      player.Wait(4);
    }
    SCOPED_TRACE(throws);
    ExpectTrapsSideBySideInView(set);
    Scenes::Load(kTrapScene);
    player.WaitUntil([&] { return Standing() == 0 && InHand("Traps") > 0; });
  }
}

TEST_F(TrapThrowingTest, TheSwipeDecidesSideAndDistance) {
  // This swipe covers 600 pixels upwards in 0.15 s, or 4000 a second, against 300 in 0.6 s, or 500
  // a second, for the next.
  ThrowTrap(player, "Traps", {500, 600}, 0.15f);
  ThrowTrap(player, "Flash Traps", {-500, 300}, 0.6f);
  const Vec2 strong = player.Where("ActiveTrap").at(0).point;
  const Vec2 gentle = player.Where("ActiveFlashTrap").at(0).point;
  EXPECT_GT(strong.x, gentle.x);
  EXPECT_GT(strong.y, gentle.y + 150);
}

TEST_F(TrapThrowingTest, TrapsInTheAirKeepTheirKindAndCountTowardsTheLimit) {
  ThrowTrap(player, "Traps");
  Flick("Super Traps");
  Flick("Flash Traps");
  Flick("Traps");
  player.Wait(3);
  const nlohmann::json traps = ServerTraps();
  ASSERT_THAT(traps, SizeIs(3));
  // The first trap landed before the others were thrown, so it leads the list. The two flicked
  // ones may be reported in either order.
  EXPECT_THAT((std::array{traps[1]["name"], traps[2]["name"]}),
              testing::UnorderedElementsAre("Super Traps", "Flash Traps"));
  // The fourth throw sends nothing, because the one standing and the two in the air already make
  // three.
  EXPECT_THAT(player.Network().Sent("/Trapping"), SizeIs(3));
  ExpectTrapsSideBySideInView(3);

  Scenes::Load(kTrapScene);
  player.Wait(0.5f);
  ExpectTrapsSideBySideInView(3);
}

TEST_F(TrapThrowingTest, AThrowOntoAPlacedTrapComesBackIntoHand) {
  ThrowTrap(player, "Traps");
  ThrowTrap(player, "Traps");
  EXPECT_TRUE(player.Sees("That spot is taken"));
  EXPECT_EQ(Standing(), 1);
  // Two throws but only one trap spent: 3 - 1 = 2.
  EXPECT_EQ(InHand("Traps"), 2);
  ThrowTrap(player, "Traps", {200, 500});
  EXPECT_EQ(Standing(), 2);
}

TEST_F(TrapThrowingTest, SomeSwipesThrowNothing) {
  // This has to come first, while no trap has been touched yet.
  player.Swipe({540, 600}, {540, 1100}, 0.25f);
  EXPECT_EQ(InHand("Traps"), 3) << "nothing is selected";
  ThrowTrap(player, "Traps", {0, 50});
  EXPECT_EQ(InHand("Traps"), 3) << "too short";
  player.Swipe({90, 1820}, {540, 1100}, 0.25f);
  EXPECT_EQ(InHand("Traps"), 3) << "it began on a button";

  ThrowTrap(player, "Traps");
  const Vec2 trap = player.Where("ActiveTrap").at(0).point + Vec2(0, 100);
  player.Swipe(trap, trap + Vec2(0, 500), 0.25f);
  EXPECT_EQ(InHand("Traps"), 2) << "it began on a placed trap";
}

}  // namespace
}  // namespace wyldra::test
