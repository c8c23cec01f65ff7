#pragma once

#include "support/TestPlayer.h"

namespace wyldra::test {

// Steps in the catch scene.

/// From the hub, until the rings and the first wild pet have arrived.
void EnterCatchScene(TestPlayer& player);
void WalkUntilPetAppears(TestPlayer& player);
/// Turns the phone until the pet is straight ahead.
void FacePet(TestPlayer& player);
/// Swipes from the ring in hand.
void ThrowRing(TestPlayer& player, Vec2 pixels = {0, 450});
/// Faces the pet and throws until a ring hits it.
void HitPet(TestPlayer& player);
/// From a successful hit through the congratulation and reward popups.
void CollectCatch(TestPlayer& player);
/// Walks, hits and collects: for a pet that cannot escape, as a new player's first four.
void CatchPet(TestPlayer& player);
/// Back to the hub.
void LeaveCatchScene(TestPlayer& player);

}  // namespace wyldra::test
