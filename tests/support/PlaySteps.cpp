/*
 * Plays with a pet in the play scene: picks food or a toy, swipes it from the hand and follows the
 * pet by the state of its PetEatController. EnterPlayScene ends once the pet waits to be fed, and
 * FeedPet returns it to that state, so feedings can follow one another.
 */
#include "support/PlaySteps.h"

#include "core/SceneNames.h"
#include "play/PlayNames.h"
#include "play/pet/PetEatController.h"
#include "support/ShopSteps.h"

namespace wyldra::test {
namespace {

constexpr Vec2 kHand{540, 220};

void Pick(TestPlayer& player, const char* picker, std::string_view name) {
  player.TapWhenReady(picker);
  // Gives the picker a frame to open before the item in it is tapped.
  player.Frame();
  player.Tap(name);
  player.Wait(0.1f);
}

void WaitForPetState(TestPlayer& player, const char* state, float timeout) {
  // Looks the pet up on each check, as it may not exist yet; until it does, the wait goes on.
  const auto isInState = [state] {
    const auto pet = FindOnPet<PetEatController>();
    return pet && pet->State() == state;
  };
  player.WaitUntil(isInState, timeout, state);
}

}  // namespace

void EnterPlayScene(TestPlayer& player) {
  player.TapWhenReady("GoToPlayWithPetsScene");
  player.WaitForScene(kPlayScene);
  WaitForPetToComeBack(player);
}

void WaitForPetToComeBack(TestPlayer& player, float timeout) {
  WaitForPetState(player, PetState::kWatingEat, timeout);
}

void PickFood(TestPlayer& player, std::string_view name) { Pick(player, PlayObject::kFoodButton, name); }

void PickToy(TestPlayer& player, std::string_view name) { Pick(player, PlayObject::kToyButton, name); }

void ThrowItem(TestPlayer& player, Vec2 pixels, float seconds) {
  // The offset counts from the hand, so {0, 500} ends at (540, 720).
  player.Swipe(kHand, kHand + pixels, seconds);
  SkipAdvert(player);
}

void FeedPet(TestPlayer& player, std::string_view food) {
  PickFood(player, food);
  ThrowItem(player);
  // Eating is awaited first: just after the throw the pet may still be in its waiting state, and
  // the next wait would end before it had eaten.
  WaitForPetState(player, PetState::kEatFood, TestPlayer::kUsualTimeoutSeconds);
  WaitForPetToComeBack(player);
}

}  // namespace wyldra::test
