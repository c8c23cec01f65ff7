#pragma once

#include "scenes/hub/Hub.h"

namespace wyldra::scenes {

/// The how-to-play page, behind the help button. The showcase must be built first.
void BuildWebPagePanel(Hub& hub);

}  // namespace wyldra::scenes
