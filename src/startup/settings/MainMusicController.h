/*
 * Polls the audio source every frame and, once it is silent, starts a randomly picked clip, which
 * may be the one that just ended.
 */
#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"

namespace wyldra {

/// Plays random tracks one after another.
class MainMusicController : public Component {
 public:
  std::vector<AudioClipRef> MainMusicClips;
  Ref<AudioSource> MainAudioSource;

  // A looping clip would never fall silent, and Update would never pick another.
  void Start() override { MainAudioSource->loop = false; }
  void Update() override {
    if (MainAudioSource->IsPlaying()) return;
    MainAudioSource->clip = MainMusicClips.at(Random::Index(MainMusicClips.size()));
    MainAudioSource->Play();
  }
};

}  // namespace wyldra
