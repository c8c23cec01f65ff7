/*
 * Checks how a swipe becomes a ring throw, how many rings are in hand as the player's count
 * changes, and which swipes hit a pet. Throws go through the simulated player, so the game's own
 * touch handling decides whether a ring leaves. Results are read from the ring counters, the
 * canInteracted flags, the catcher's canCatchPet flag and the requests sent.
 */
#include "catching/CatchFixture.h"
#include "catching/rings/BoxThrowing.h"

namespace wyldra::test {
namespace {

class RingTest : public CatchFixture {
 protected:
  // Counts by the canInteracted flag, so a ring object that exists without it is not in hand.
  static int RingsInHand() {
    return std::ranges::count_if(FindAllByType<BoxThrowing>(),
                                 [](const BoxThrowing& ring) { return ring.canInteracted; });
  }

  void SwitchMode() {
    player.Tap("SwitchModeCamera");
    player.Wait(0.2f);
  }
};

TEST(ThrowForce, GrowsWithTheSwipeAndFollowsItSideways) {
  // The first argument is the length of the swipe: (-300, -400) below is 500 long, as 90000 +
  // 160000 = 250000.
  EXPECT_LT(Distance(BoxThrowing::ThrowForce(300, {0, -300}, true), {0, 144.1f, 246.7f}), 0.1f);
  EXPECT_LT(Distance(BoxThrowing::ThrowForce(500, {-300, -400}, false), {241, 199.5f, 386.5f}), 0.2f);
}

TEST_F(RingTest, OnlyALongEnoughSwipeOverTheWorldThrows) {
  // These lengths enclose the limit: 50 throws nothing and 51 throws. The long swipe between them
  // begins on a button and must not count either.
  ThrowRing(player, {0, 50});
  player.Swipe(player.Where("SwitchModeCamera").at(0).point, {540, 900}, 0.2f);
  EXPECT_EQ(Rings().ringUsed, 0);
  ThrowRing(player, {0, 51});
  EXPECT_EQ(Rings().ringUsed, 1);
}

TEST_F(RingTest, OneRingIsInHandInEitherModeWheneverThePlayerHasAny) {
  // Two rings, less one thrown and one spent, leave 0, which is when the hand empties and buying
  // opens.
  Rings().SetRings(Rings().id, 2);
  SwitchMode();
  EXPECT_EQ(RingsInHand(), 1);
  ThrowRing(player);
  EXPECT_EQ(RingsInHand(), 1);
  Rings().SpendRing();
  SwitchMode();
  EXPECT_EQ(RingsInHand(), 0);
  EXPECT_TRUE(player.CanTap("BuyRing"));

  Rings().AddBuyRing(1);
  Rings().AddBuyRing(1);
  EXPECT_EQ(RingsInHand(), 1);
  EXPECT_FALSE(player.CanTap("BuyRing"));
  player.Frame();
  ThrowRing(player);
  player.Frame();
  ThrowRing(player);
  EXPECT_EQ(Rings().ringCountNumber, 0);
  EXPECT_EQ(RingsInHand(), 0);
}

TEST_F(RingTest, OrdinarySwipesHitAnEasyPetInBothModesAndWideOnesMiss) {
  WalkUntilPetAppears(player);
  // Kept from the controller, a hit leaves the pet wandering for the next throw.
  Catcher().SetEnabled(false);
  // A hit clears canCatchPet, so the flag is set before the throw and its opposite is returned
  // after 3 seconds.
  const auto hits = [&](Vec2 swipe) {
    Catcher().canCatchPet = true;
    ThrowRing(player, swipe);
    player.Wait(3);
    return !Catcher().canCatchPet;
  };
  for (const char* mode : {"camera picture", "meadow"}) {
    for (const float length : {300, 400, 500, 600, 700})
      EXPECT_TRUE(hits({0, length})) << mode << " " << length;
    for (const float side : {-400, 400}) EXPECT_FALSE(hits({side, 400})) << mode << " " << side;
    SwitchMode();
  }
}

TEST_F(RingTest, ASwipeThatEndsOnAPetHitsItNearOrFar) {
  WalkUntilPetAppears(player);
  Catcher().SetEnabled(false);
  player.Wait(3);
  // The near edge of the field, its middle, its far side and a far corner.
  constexpr Vec3 kPlaces[] = {{0, 0, 4.6f}, {2, 0, 6.5f}, {0, 0, 9}, {-5.5f, 0, 8.8f}};
  for (const char* mode : {"camera picture", "meadow"}) {
    for (const Vec3 place : kPlaces) {
      PinPet(player, place);
      for (const float height : {0.2f, 0.8f}) {
        // The last hit left this false, so without setting it again the check below would pass on
        // a miss.
        Catcher().canCatchPet = true;
        ThrowRingAtPet(player, height);
        player.Wait(3);
        EXPECT_FALSE(Catcher().canCatchPet)
            << mode << " at " << place.x << ", " << place.z << " to " << height;
      }
    }
    SwitchMode();
  }
}

TEST_F(RingTest, ASecondRingOnTheSamePetChangesNothing) {
  WalkUntilPetAppears(player);
  HitPet(player);
  ThrowRing(player);
  CollectCatch(player);
  WalkUntilPetAppears(player);
  // Counted after the next pet has appeared, so a late second request from the extra ring would
  // show up here.
  EXPECT_EQ(player.Network().Sent("/Pets/CatchPet").size(), 1u);
}

}  // namespace
}  // namespace wyldra::test
