/*
 * Drives the trap scene by touch, taking positions from the live scene and turning them into
 * screen points. The steps that act also wait a moment, so that the next one does not meet popups
 * or traps still in motion. A full round is to enter, throw, tap the placed trap and collect.
 */
#include "support/TrapSteps.h"

#include <algorithm>

#include "core/SceneNames.h"
#include "platform/graphics/Camera.h"
#include "traps/TrapSceneController.h"
#include "traps/throwing/TrapThrowing.h"

namespace wyldra::test {

namespace {

constexpr float kSettleSeconds = 0.8f;
/// From the foot of a trap on screen to its middle.
constexpr Vec2 kToMiddle{0, 110};

}  // namespace

void EnterTrapScene(TestPlayer& player) {
  player.TapWhenReady("GoToPlacingTrapScene");
  player.WaitForScene(kTrapScene);
  player.Wait(kSettleSeconds);
}

Vec2 TrapInHand(std::string_view kind) {
  const Vec3 foot = FindByType<TrapSceneController>()->SupplyOf(kind)->throwTrapClone->Position();
  return Vec2(Camera::Main()->WorldToScreen(foot)) + kToMiddle;
}

void ThrowTrap(TestPlayer& player, std::string_view kind, Vec2 swipe, float seconds) {
  const Vec2 from = TrapInHand(kind);
  player.Swipe(from, from + swipe, seconds);
  // The wait is for every throwable in the scene, so one that an earlier swipe left in the air
  // holds it up too.
  player.WaitUntil(
      [] { return std::ranges::all_of(FindAllByType<TrapThrowing>(), &TrapThrowing::canInteracted); },
      TestPlayer::kUsualTimeoutSeconds, "the landing");
  player.Wait(kSettleSeconds);
  if (player.CanTap("CloseTutClaimTrap")) player.TapWhenReady("CloseTutClaimTrap");
}

void TapPlacedTrap(TestPlayer& player, std::string_view tag) {
  // With no trap of that tag in view, at(0) throws and the test ends here.
  player.Touch(player.Where(tag).at(0).point + kToMiddle);
  player.Wait(kSettleSeconds);
}

bool CollectTrap(TestPlayer& player) {
  constexpr char kWon[] = "CloseCongratulationPopUpAndOpenItemRewardPopUp", kLost[] = "closeCatchfailedPopUp";
  player.WaitUntil([&] { return player.CanTap(kWon) || player.CanTap(kLost); },
                   TestPlayer::kUsualTimeoutSeconds, "the claim's result");
  // Read before the tap, which closes the popup that tells the two results apart.
  const bool won = player.CanTap(kWon);
  player.TapWhenReady(won ? kWon : kLost);
  if (won) player.TapWhenReady("CloseItemRewardPopUp");
  player.Wait(kSettleSeconds);
  return won;
}

}  // namespace wyldra::test
