#pragma once

#include "core/player/GamePlayerPrefs.h"

namespace wyldra {

/// Unfinished until the player's first catch, or until they first leave the catch scene.
namespace CatchTutorial {

inline bool IsUnfinished() { return GamePlayerPrefs::getInstant().GetToturialCatchPet() < 1; }
inline void Finish() { GamePlayerPrefs::getInstant().SaveToturialCatchPet(1); }

}  // namespace CatchTutorial

}  // namespace wyldra
