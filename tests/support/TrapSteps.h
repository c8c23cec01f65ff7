#pragma once

#include <string_view>

#include "support/TestPlayer.h"

namespace wyldra::test {

/// From the hub to the trap scene, with its counts and traps loaded.
void EnterTrapScene(TestPlayer& player);
/// The middle of the trap in hand: "Traps", "Super Traps" or "Flash Traps".
Vec2 TrapInHand(std::string_view kind);
/// Swipes that trap, waits until it has landed, and closes the tutorial if that opens. The same swipe of the
/// same kind again hits the trap that it set.
void ThrowTrap(TestPlayer& player, std::string_view kind, Vec2 swipe = {0, 500}, float seconds = 0.25f);
/// Taps the oldest placed trap with that tag, and waits for the popup.
void TapPlacedTrap(TestPlayer& player, std::string_view tag = "ActiveTrap");
/// Taps through the popups that follow a claim. Tells whether the trap held a pet.
bool CollectTrap(TestPlayer& player);

}  // namespace wyldra::test
