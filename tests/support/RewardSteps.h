#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/TestPlayer.h"

// Each starts and ends with no popup or sheet open, unless it says otherwise.
namespace wyldra::test {

/// In the hub: opens the calendar, collects that day's gift and closes it.
void ClaimDailyReward(TestPlayer& player, int day);

/// In the hub, or with the entry popup open: leaves the reward or the failure popup open.
void RedeemGiftCode(TestPlayer& player, std::string_view code);

/// Taps the scene's share button, then that button of the share sheet. Leaves any message open.
void ShareTo(TestPlayer& player, std::string_view application);

/// A way for a request to bring no reply to read, and the message that the player is then to read.
struct Miscarriage {
  const char* what;
  std::function<void()> arrange;
  /// How long the game takes to give up.
  float seconds;
  const char* message;
};

/// No connection, HTTP 500, a damaged reply and a stall, for the requests whose URL contains `urlPart`. The
/// next Restore undoes each.
std::vector<Miscarriage> Miscarriages(ScriptedNetwork& network, const std::string& urlPart);

/// Lets those requests through to the server, and then loses the server's reply.
void LoseRepliesAfterServing(ScriptedNetwork& network, const std::string& urlPart,
                             int times = ScriptedNetwork::kAlways);

}  // namespace wyldra::test
