#pragma once

#include "scenes/hub/Hub.h"

namespace wyldra::scenes {

/// The pet on the pedestal, with its card.
void BuildShowcase(Hub& hub);
/// The bonus and player level-up popups.
void BuildBonusPopups(Hub& hub);
/// The storage and the popup of one pet. Needs the bonus popup.
void BuildPetPanels(Hub& hub);
void BuildInventorySheet(Hub& hub);
void BuildLeaderboardSheet(Hub& hub);
void BuildTutorialPointers(Hub& hub);

}  // namespace wyldra::scenes
