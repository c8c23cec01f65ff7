/*
 * Checks the rules of the catch scene: how far the player walks to the next pet, when a hit
 * catches it, what happens when the server refuses or is slow, and how incense runs out. Chance is
 * tamed in two ways: a test either draws over a thousand clock readings and checks the extremes,
 * or sets the roll itself once the pet is there. Failures are staged in the player's network, by
 * answering, failing or holding a request.
 */
#include <set>

#include "catching/CatchFixture.h"
#include "catching/encounter/CheckingInsence.h"
#include "catching/encounter/TreeRandomSpawn.h"
#include "catching/requests/PetGenerateRepository.h"
#include "catching/requests/UseIncenseRepository.h"
#include "core/SceneNames.h"
#include "core/Texts.h"

namespace wyldra::test {
namespace {

using namespace std::chrono_literals;

// The same text as in the reply below, since the player should be shown the server's own reason.
constexpr char kRefusalReason[] = "No";
constexpr char kRefusal[] = R"({"code":"ERROR","desc":"No"})";

class CatchRulesTest : public CatchFixture {
 protected:
  /// The lowest and highest result over the seeds that the clock can give.
  std::pair<int, int> Extremes(const std::function<int()>& draw) {
    std::set<int> seen;
    // A thousand steps of a millisecond pass through each millisecond of a second once. The clock
    // ends one second later.
    for (int millisecond = 0; millisecond < 1000; ++millisecond) {
      player.Skip(0.001);
      seen.insert(draw());
    }
    return {*seen.begin(), *seen.rbegin()};
  }

  void Burn(const std::string& kind, int seconds) {
    Prefs().SaveTimeUseIncense(Clock::UtcNow(), kind, seconds);
    // Makes the scene take note of the incense at once.
    player.Find<CheckingInsence>().CheckIncenseDuration();
  }
};

TEST_F(CatchRulesTest, TheWalkDependsOnLevelIncenseAndTimeSpentCatching) {
  // Lies outside every range that can be rolled, so a result of {77, 77} means that the steps were
  // left alone.
  constexpr int kKept = 77;
  // With plain incense the longest walk grows from 6 to 9 between levels 10 and 11, and super
  // incense brings it back to 6. Without incense the minutes spent catching decide: 5 give 5 to 14
  // steps, 20 give 10 to 19, and 90 give 20 to 29, but 45 keep the old number.
  const struct {
    int level;
    const char* incense;
    int minutes;
    std::pair<int, int> steps;
  } cases[] = {{10, "Incense", 5, {3, 6}},     {11, "Incense", 5, {3, 9}}, {11, "SuperIncense", 5, {3, 6}},
               {11, "Odd", 5, {kKept, kKept}}, {11, "", 5, {5, 14}},       {11, "", 20, {10, 19}},
               {11, "", 45, {kKept, kKept}},   {11, "", 90, {20, 29}}};
  EndEasyCatches();
  for (const auto& c : cases) {
    SetLevel(c.level);
    // An empty kind with -1 seconds stands for no incense.
    Burn(c.incense, *c.incense ? 600 : -1);
    // The start of the catching is moved back, and CaculateTime has to read it before the steps
    // are drawn.
    Prefs().SaveTimeCatchPet(Clock::UtcNow() - c.minutes * 1min);
    Catcher().CaculateTime();
    Catcher().randomSteps = kKept;
    EXPECT_EQ(Extremes([&] { return Catcher().SetRandomStep(); }), c.steps)
        << c.level << c.incense << " " << c.minutes;
  }

  // After 130 minutes the steps are kept as well, but the present is saved as the time-out.
  Prefs().SaveTimeCatchPet(Clock::UtcNow() - 130min);
  Catcher().CaculateTime();
  Catcher().randomSteps = kKept;
  EXPECT_EQ(Catcher().SetRandomStep(), kKept);
  EXPECT_LT(Clock::UtcNow() - Prefs().GetTimeOutCatchPet(), 2s);
}

TEST_F(CatchRulesTest, SuperIncenseWidensTheRollAndThirtyCatches) {
  const auto roll = [&] {
    Catcher().SetRandomPercent();
    return Catcher().randomPercent;
  };
  // A new guest's roll is fixed at 500, far above the 0 to 99 of later ones.
  EXPECT_EQ(roll(), 500);
  EndEasyCatches();
  EXPECT_EQ(Extremes(roll), std::pair(0, 99));
  Burn("SuperIncense", 600);
  // A thousand draws need not hit the highest of 300 values, so the upper end is given some room.
  EXPECT_THAT(Extremes(roll).second, testing::AllOf(testing::Gt(290), testing::Le(299)));

  WalkUntilPetAppears(player);
  Catcher().randomPercent = 30;
  HitPet(player);
  player.WaitForText("CONGRATULATIONS!");
}

TEST_F(CatchRulesTest, AnUnconfirmedCatchIsToldAndTheNextPetCanBeCaught) {
  // One real catch first, so the count of 1 below shows that no mishap added to it.
  CatchPet(player);
  // A refusal is told in the server's words. A reply that cannot be read and a failed request both
  // give the general error. Each is staged for one request, so the catch after the loop gets
  // through.
  const std::pair<std::function<void()>, const char*> mishaps[] = {
      {[&] { player.Network().Answer("/Pets/CatchPet", kRefusal, 1); }, kRefusalReason},
      {[&] { player.Network().Answer("/Pets/CatchPet", "<html>", 1); }, kServerError},
      {[&] { player.Network().Fail("/Pets/CatchPet", 500, 1); }, kServerError}};
  for (const auto& [arrange, message] : mishaps) {
    arrange();
    WalkUntilPetAppears(player);
    HitPet(player);
    EXPECT_TRUE(player.Sees(message));
    player.Tap("ClosePopUp");
    player.TapWhenReady("ClosePetOutPopup");
    EXPECT_FALSE(player.Sees("CONGRATULATIONS!"));
    EXPECT_FALSE(FindByTag("Pet"));
    EXPECT_EQ(Prefs().GetPetCaught(), 1);
  }
  WalkUntilPetAppears(player);
  Catcher().randomPercent = 99;
  HitPet(player);
  CollectCatch(player);
  EXPECT_EQ(Prefs().GetPetCaught(), 2);
}

TEST_F(CatchRulesTest, TheCongratulationWaitsForItsOwnReply) {
  // Leaves an earlier reply behind, which must not be taken for the one that is held next.
  CatchPet(player);
  player.Network().Hold("/Pets/CatchPet");
  WalkUntilPetAppears(player);
  HitPet(player);
  player.Wait(15);
  EXPECT_FALSE(player.Sees("CONGRATULATIONS!"));
  player.Network().Restore();
  // The weight shown must be that of the wild pet's record, rounded to whole grams.
  player.WaitForText(
      "Weight: " + std::to_string(std::lround(PetGenerateRepository::WildPet().weight)) + " Gram", 1);
}

TEST_F(CatchRulesTest, APetAppearsOnlyOnceItsRecordHasArrived) {
  // The first pet can still be caught, as its record came before the hold. The next one has to
  // wait.
  player.Network().Hold("/Pets/PetGenerate");
  CatchPet(player);
  player.Walk(3);
  EXPECT_FALSE(FindByTag("Pet"));
  player.Network().Restore();
  player.Wait(0.2f);
  EXPECT_TRUE(FindByTag("Pet"));
}

TEST_F(CatchRulesTest, OnlyLevelsThreeToTwentyAreAskedToShareALegend) {
  player.Network().Answer("/Pets/CatchPet", R"({"code":"OK","data":{"petUsers":{"rarity":"Legendary"}}})");
  // One level on either side of both limits.
  for (const int level : {2, 3, 20, 21}) {
    SetLevel(level);
    WalkUntilPetAppears(player);
    HitPet(player);
    player.WaitForText("CONGRATULATIONS!");
    EXPECT_EQ(player.CanTap("CloseNitificationShare"), level == 3 || level == 20) << level;
    CollectCatch(player);
  }
}

TEST_F(CatchRulesTest, IncenseCountsDownAndSurvivesARefusedSecondOne) {
  LeaveCatchScene(player);
  // 3910 seconds are 1 hour, 5 minutes and 10 seconds, so three seconds later the display reads
  // 1:5:7, without leading zeros.
  player.Network().Answer("/Pets/UseIncense",
                          R"({"code":"OK","data":{"durationForIncense":3910,"itemTypeChild":"Incense"}})", 1);
  player.Find<UseIncenseRepository>().UseIncense(1);
  player.WaitForScene(kCatchScene);
  player.WaitForText("1:5:7", 4);

  LeaveCatchScene(player);
  player.Network().Answer("/Pets/UseIncense", kRefusal);
  player.Find<UseIncenseRepository>().UseIncense(1);
  player.Wait(1);
  // An accepted incense leads into the catch scene, a refused one leaves the player in the hub.
  EXPECT_EQ(player.Scene(), kMainScene);
  EXPECT_TRUE(player.Sees(kRefusalReason));
  player.TapWhenReady("ClosePopUp");

  EnterCatchScene(player);
  EXPECT_TRUE(FindByName("Incense"));
  // Takes the clock past the end of the first incense. The frame after it lets the scene notice.
  player.Skip(3910);
  player.Frame();
  EXPECT_FALSE(FindByName("Incense"));
}

TEST_F(CatchRulesTest, NoTreeStandsWherePetsRoam) {
  TreeRandomSpawn& wood = player.Find<TreeRandomSpawn>();
  for (int visit = 1; visit < 10; ++visit) wood.Start();
  // Without this count, an empty list would pass the loop below unchecked.
  ASSERT_EQ(wood.treesClone.size(), 500u);
  for (const GameObject& tree : wood.treesClone) EXPECT_GT(glm::length(tree.Position()), 13);
}

}  // namespace
}  // namespace wyldra::test
