#pragma once

#include "scenes/hub/Hub.h"

namespace wyldra::scenes {

/// The how-to-play page, behind the help button.
void BuildWebPagePanel(Hub& hub);

}  // namespace wyldra::scenes
