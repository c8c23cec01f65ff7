/*
 * Holds a record for each sound being played, with the game time at which it ends. Calls from
 * sources change the list at once, and EndFrame settles it against the state of the sources.
 */
#pragma once

#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/System.h"

namespace wyldra {

/// What the sources are playing, by game time; it keeps the run's AudioOutput in step with them.
class Voices : public System {
 public:
  void Play(AudioSource& source);
  void PlayOneShot(AudioSource& source, const AudioClipRef& clip, float volumeScale);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

  void EndFrame() override;

  float listenerVolume = 1;

 private:
  struct Voice {
    // The source may be destroyed while its voice plays, so EndFrame tests this before use.
    Ref<AudioSource> source;
    AudioClipRef clip;
    bool oneShot = false;
    bool loop = false;
    float volumeScale = 1;
    // Given by Start, counting up from 1.
    AudioOutput::VoiceId id = 0;
    // As last sent to the output, after scaling and clamping.
    float volume = 0;
    double endTime = 0;
    std::uint64_t lastAskedFrame = 0;

    bool HasEnded() const { return !loop && Time::HasReached(endTime); }
  };

  void Start(Voice voice);
  template <class Condition>
  void StopIf(Condition condition);
  float VolumeOf(const Voice& voice) const;

  std::vector<Voice> voices;
  AudioOutput::VoiceId lastId = 0;
};

}  // namespace wyldra
