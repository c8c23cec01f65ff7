#pragma once

#include <string_view>

#include "core/requests/Outcome.h"

namespace wyldra {

class ClaimStatusPopup;

/// Logs a request that brought no reply to go on with, and tells the player: the network message when no
/// reply came, the server error when it was an error status or could not be read. Offline, the token check
/// has told them already. Neither means that the server did nothing, so the caller reloads what it shows.
void TellRequestFailure(const RawOutcome& outcome, std::string_view logLine, ClaimStatusPopup& popup);

}  // namespace wyldra
