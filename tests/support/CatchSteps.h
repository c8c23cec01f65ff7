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
/// Swipes from the ring in hand to that point of the screen.
void ThrowRingTo(TestPlayer& player, Vec2 end);
/// Stops the pet at that place on the ground, where it faces the player, and turns the player to face it.
/// Call it once the pet has set off, 3 s after it appears, and keep the catch controller disabled, or a hit
/// may end the pet.
void PinPet(TestPlayer& player, Vec3 place);
/// Swipes from the ring to the point of the pet at that share of its height, and that share of its width to
/// the right of its middle.
void ThrowRingAtPet(TestPlayer& player, float heightShare, float sideShare = 0);
/// Faces the pet and throws until a ring hits it.
void HitPet(TestPlayer& player);
/// From a successful hit through the congratulation and reward popups.
void CollectCatch(TestPlayer& player);
/// Walks, hits and collects: for a pet that cannot escape, as a new player's first four.
void CatchPet(TestPlayer& player);
/// Back to the hub.
void LeaveCatchScene(TestPlayer& player);

}  // namespace wyldra::test
