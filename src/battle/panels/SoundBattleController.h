/*
 * Copies the player's stored volumes to two lists of audio sources, one for sounds and one for
 * music, once at the start; a volume changed afterwards does not reach them through this code.
 */
#pragma once

#include <vector>

#include "core/player/GamePlayerPrefs.h"
#include "platform/audio/AudioSource.h"

namespace wyldra {

/// Sets the scene's sources to the player's volumes.
class SoundBattleController : public Component {
 public:
  std::vector<Ref<AudioSource>> audioSourcesSound, soundSourcesMusic;

  void Start() override {
    const GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
    for (const Ref<AudioSource>& source : audioSourcesSound) source->volume = prefs.SoundVolume();
    for (const Ref<AudioSource>& source : soundSourcesMusic) source->volume = prefs.MusicVolume();
  }
};

}  // namespace wyldra
