/*
 * Drives the simulated phone through the test player: walking, turning, pausing, keys, help and
 * language, each checked by what the fixture scene then shows. The Journey base starts the program
 * with those scenes. Fingers, which turns touches into pinches, is tested by itself at the end.
 */
#include "desktop/window/Fingers.h"
#include "platform/scene/Scenes.h"
#include "platform/text/DateTime.h"
#include "platform/text/Localization.h"
#include "support/FixtureScenes.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

class PhoneTest : public Journey {
 protected:
  PhoneTest() : Journey(RegisterFixtureScenes) { player.Frame(); }
};

TEST_F(PhoneTest, APedometerCountsEveryStepAndNothingElse) {
  player.Walk(1);
  player.Turn(120, 60);
  // Gives stray steps from the turn time to show up before the count is read.
  player.Wait(5);
  EXPECT_THAT(player.Texts(), Contains("steps: 1"));
  player.Walk(200);
  player.Key("W");
  player.Wait(5);
  // One step, 200 more and a single one from the W key.
  EXPECT_THAT(player.Texts(), Contains("steps: 202"));
}

TEST_F(PhoneTest, TheCameraStartsLevelAndTurnsWithThePhone) {
  // The marker is looked up anew at each call, because its place on the screen follows the camera.
  const auto marker = [&] { return player.Where("Marker").at(0).point; };
  EXPECT_LT(glm::distance(marker(), {540, 960}), 1);
  player.Turn(10, 0);
  EXPECT_LT(marker().x, 300);
  EXPECT_NEAR(marker().y, 960, 1);
  // Turns are relative: this undoes the 10 degrees sideways and tilts the phone by 10.
  player.Turn(-10, 10);
  EXPECT_LT(marker().y, 700);
  player.Turn(180, 0);
  EXPECT_THAT(player.Where("Marker"), IsEmpty());
  player.Key("R");
  EXPECT_LT(glm::distance(marker(), {540, 960}), 1);
}

// While paused, game time stands still and no button is offered. The touch that brings the game
// back lands on the button but is used up by the return, so presses stays at 0.
TEST_F(PhoneTest, InTheBackgroundOnlyTheWallClockRunsUntilATouchReturns) {
  const double gameTime = Time::Now();
  const DateTime wallTime = Clock::UtcNow();
  player.Pause();
  player.Wait(10);
  EXPECT_EQ(Time::Now(), gameTime);
  EXPECT_NEAR(SecondsBetween(wallTime, Clock::UtcNow()), 10, 0.001);
  EXPECT_THAT(player.Buttons(), IsEmpty());

  player.Touch(player.Where("PressButton").at(0).point);
  EXPECT_THAT(player.Texts(), IsSupersetOf({"pauses: 1", "presses: 0"}));
}

TEST_F(PhoneTest, ThePhonesKeysRestWhileAFieldHasTheFocus) {
  player.Tap("Name");
  // A key meant for the phone is refused while the field has the focus. Type ends the input, so
  // the keys work again after it.
  EXPECT_THROW(player.Key("N"), PlayerError);
  player.Type("Mochi");
  player.Key("N");
  player.Key("T");
  EXPECT_THAT(player.Texts(), IsSupersetOf({"name: Mochi", "network: off", "tracking: 3"}));
}

TEST_F(PhoneTest, TheHelpOutlastsASceneLoadAndLetsTheNextTouchThrough) {
  player.Key("F1");
  Scenes::Load("Bench");
  player.WaitForScene("Bench");
  player.Frame();
  EXPECT_TRUE(player.Sees("Hold W"));
  // One tap both closes the help and presses the button beneath it.
  player.Tap("Press");
  EXPECT_FALSE(player.Sees("Hold W"));
  EXPECT_TRUE(player.Sees("presses: 1"));
}

TEST_F(PhoneTest, ThePhoneSpeaksTheGamesLanguage) {
  constexpr int kGerman = 2;
  Localization::Select(kGerman);
  // The network key is pressed twice, off and on again, so the last notice says it is on.
  for (const char* key : {"F1", "T", "T", "N", "N"}) player.Key(key);
  EXPECT_THAT(player.Texts(), IsSupersetOf({"W halten", "F1", "Netz an"}));
  player.Pause();
  EXPECT_TRUE(player.Sees("zurück zum Spiel"));
}

TEST(Fingers, TheFirstTwoOnTheScreenPinchAboutTheirMiddle) {
  desktop::Fingers fingers;
  fingers.Down(7, {400, 1000});
  EXPECT_FALSE(fingers.Move(7, {410, 1000}));
  fingers.Down(8, {610, 1000});
  // The distance grows from 200 to 400, which gives scale 2, and the middle of 410 and 810 is 610.
  const std::optional<PinchGesture> apart = fingers.Move(8, {810, 1000});
  ASSERT_TRUE(apart);
  EXPECT_FLOAT_EQ(apart->scale, 2);
  EXPECT_EQ(apart->centre, Vec2(610, 1000));

  fingers.Down(9, {0, 0});
  EXPECT_FALSE(fingers.Move(9, {100, 0}));
  // The scale is measured from the previous move, not from the start: 400 shrinks to 200. The
  // third finger has no part in it.
  EXPECT_FLOAT_EQ(fingers.Move(7, {610, 1000}).value().scale, 0.5f);
  // When one of the two lifts, the next finger takes its place.
  fingers.Up(7);
  // Finger 9 now pairs with finger 8, still at 810, so the middle is 610 again. Once 8 lifts too,
  // a single finger makes no pinch.
  EXPECT_EQ(fingers.Move(9, {410, 1000}).value().centre, Vec2(610, 1000));
  fingers.Up(8);
  EXPECT_FALSE(fingers.Move(9, {0, 0}));
}

}  // namespace
}  // namespace wyldra::test
