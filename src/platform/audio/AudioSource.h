#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// Plays sounds, which fade out when it is disabled or destroyed. A disabled source and a null clip are
/// silent.
class AudioSource : public Component {
 public:
  AudioClipRef clip;
  /// 0 to 1; applies to what is already playing too.
  float volume = 1;
  bool loop = false;
  bool playOnStart = false;

  /// Plays `clip` from its beginning, in place of the previous `Play`. Asked again for the same clip frame
  /// after frame, it lets the sound run on instead of stuttering.
  void Play();
  /// Plays over whatever else is playing.
  void PlayOneShot(const AudioClipRef& sound, float volumeScale = 1);
  void Stop();
  /// Goes by game time, so it is the same with and without a sound device.
  bool IsPlaying() const;

 protected:
  void Start() override;
};

namespace AudioListener {

/// 0 to 1, over every sound, for the rest of the run.
void SetVolume(float volume);
float Volume();

}  // namespace AudioListener
}  // namespace wyldra
