#pragma once

#include "core/requests/Outcome.h"
#include "platform/scene/Routine.h"

namespace wyldra {

/// What a purchase or a reward tells the player when no reply came, or none that could be read: the network
/// message when nothing arrived, the server-error message otherwise.
const char* FailureMessage(const RawOutcome& outcome);

/// After a reply that was lost or damaged, the server may have acted on the request all the same, so the
/// screen takes the server's figures again: the player record, and in the catch scene the rings in hand.
Routine ShowServerFigures();

}  // namespace wyldra
