#pragma once

#include <optional>

#include "art/Sounds.h"
#include "platform/audio/AudioSource.h"

namespace wyldra::scenes {

/// A source at the player's effects volume.
AudioSource& AddSound(GameObject& object, std::optional<art::Sfx> clip = {});
/// A looping source at the player's music volume. It does not play by itself.
AudioSource& AddMusic(GameObject& object, std::optional<art::Sfx> clip = {});

/// Plays the sound each time the popup's frame is scaled open.
void ChimeWhenOpened(GameObject& frame, art::Sfx clip);

}  // namespace wyldra::scenes
