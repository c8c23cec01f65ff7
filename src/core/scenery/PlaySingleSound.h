#pragma once

#include "platform/audio/AudioSource.h"

namespace wyldra {

/// Plays one clip for a button.
class PlaySingleSound : public Component {
 public:
  Ref<AudioSource> audioSource;
  AudioClipRef audioClip;

  void playSingleClip() {
    audioSource->clip = audioClip;
    audioSource->Play();
  }
};

}  // namespace wyldra
