#pragma once

#include <string_view>

#include "support/TestPlayer.h"

namespace wyldra::test {

bool IsAdvertShowing();
/// Closes a full-screen advert at once; does nothing when none is showing.
void SkipAdvert(TestPlayer& player);
/// Watches the advert that is showing to its end, and leaves it.
void WatchAdvert(TestPlayer& player);

/// In the open item shop: opens the details of the offer of that name.
void OpenOffer(TestPlayer& player, std::string_view name);
/// The same, then buys it once and closes the details.
void BuyOffer(TestPlayer& player, std::string_view name);

/// How many of that item the server says the player has.
int OwnedOnServer(TestPlayer& player, std::string_view item);

}  // namespace wyldra::test
