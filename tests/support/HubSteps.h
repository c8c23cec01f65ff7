#pragma once

#include <string>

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

/// The phone's identity, by which the guest sign-in finds a player's account.
struct PhoneHolder {
  std::string deviceId;
};

/// Another person takes the phone: its token is forgotten and its identity reset, and the game starts again
/// at the sign-in screen. Gives the player who held it before.
PhoneHolder HandPhoneToNewcomer(TestPlayer& player);
/// The same, and the newcomer signs in as a new guest and reaches the hub.
PhoneHolder HandPhoneToNewGuest(TestPlayer& player);
/// Another player takes the phone, whose identity is reset, registers an account of their own on the first
/// screen, and reaches the hub. Gives the player who held it before.
PhoneHolder HandPhoneToNewAccount(TestPlayer& player, const std::string& name);
/// That player takes the phone back: the token is forgotten, their identity is put back, and after a restart
/// they sign in as guest again and reach the hub.
void HandPhoneBack(TestPlayer& player, const PhoneHolder& holder);

}  // namespace wyldra::test
