#pragma once

#include "art/sound/Sfx.h"
#include "platform/audio/AudioClip.h"

namespace wyldra::art {

/// The clip of an effect, prompt or tune: `source.clip = art::Sound(art::Sfx::Bell)`.
AudioClipRef Sound(Sfx sfx);

}  // namespace wyldra::art
