#pragma once

#include "support/TestPlayer.h"

// Each starts and ends with no popup or sheet open, unless it says otherwise.
namespace wyldra::test {

/// In the hub: opens the calendar, collects that day's gift and closes it.
void ClaimDailyReward(TestPlayer& player, int day);

/// In the hub, or with the entry popup open: leaves the reward or the failure popup open.
void RedeemGiftCode(TestPlayer& player, std::string_view code);

/// Taps the scene's share button, then that button of the share sheet. Leaves any message open.
void ShareTo(TestPlayer& player, std::string_view application);

}  // namespace wyldra::test
