#pragma once

#include "support/TestPlayer.h"

namespace wyldra::test {

/// Waits until the hub is up and has the player's pets.
void ReachHub(TestPlayer& player);

/// From the sign-in screen to the hub.
void SignInAsGuest(TestPlayer& player);

}  // namespace wyldra::test
