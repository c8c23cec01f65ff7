#pragma once

#include "support/TestPlayer.h"

namespace wyldra::test {

/// Waits until the hub is up and has the player's pets and today's events.
void WaitForHub(TestPlayer& player);

/// Does nothing when the popup is not open, or lies beneath another.
void CloseEventOfTheDay(TestPlayer& player);

/// Both of the above.
void ReachHub(TestPlayer& player);

/// From the sign-in screen to the hub.
void SignInAsGuest(TestPlayer& player);

}  // namespace wyldra::test
