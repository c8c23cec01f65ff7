#pragma once

#include <map>

#include "art/sound/Sfx.h"
#include "art/sound/Track.h"

namespace wyldra::art::sound {

using Tracks = std::map<Sfx, Track>;

Tracks MakeEffects();
Tracks MakeTunes();

/// Speaks through the espeak-ng program; throws if that fails.
Tracks MakePrompts();

}  // namespace wyldra::art::sound
