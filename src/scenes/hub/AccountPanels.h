#pragma once

#include "scenes/hub/Hub.h"

namespace wyldra {
class UserProfileCanvasManager;
}

namespace wyldra::scenes {

/// The start-game report with its maintenance and update notices.
void BuildServerNotices(Hub& hub);
UserProfileCanvasManager& BuildProfilePopup(Hub& hub);
/// With the hub's music. Build it last: its sliders govern the sound sources that exist by then.
void BuildSettingsSheet(Hub& hub, UserProfileCanvasManager& profile);

}  // namespace wyldra::scenes
