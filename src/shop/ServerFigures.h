#pragma once

#include "platform/scene/Routine.h"

namespace wyldra {

/// After a reply that was lost or damaged, the server may have acted on the request all the same, so the
/// screen takes the server's figures again: the player record, and in the catch scene the rings in hand.
Routine ShowServerFigures();

}  // namespace wyldra
