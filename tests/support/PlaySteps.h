#pragma once

#include <string_view>

#include "support/TestPlayer.h"

namespace wyldra::test {

// Steps in the play scene.

/// From the hub, until the pet has run in.
void EnterPlayScene(TestPlayer& player);
/// Until the pet stands before the player and waits.
void WaitForPetToComeBack(TestPlayer& player, float timeout = TestPlayer::kUsualTimeoutSeconds);
/// Opens the picker and puts the item of that name in hand.
void PickFood(TestPlayer& player, std::string_view name);
void PickToy(TestPlayer& player, std::string_view name);
/// Swipes up from the hand, and skips the advert that follows every fifth throw.
void ThrowItem(TestPlayer& player, Vec2 pixels = {0, 450}, float seconds = 0.25f);
/// Picks and throws the food, and waits until it is eaten and the pet is back.
void FeedPet(TestPlayer& player, std::string_view food);

}  // namespace wyldra::test
