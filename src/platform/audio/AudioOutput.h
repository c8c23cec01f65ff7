#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace wyldra {

/// Where sounds go. The base class is silence. Called on the main thread only.
class AudioOutput {
 public:
  /// One playing of a clip. Calls for a voice that has ended are ignored.
  using VoiceId = std::uint64_t;

  virtual ~AudioOutput() = default;

  virtual void Play(VoiceId /*voice*/, const AudioClipRef& /*clip*/, float /*volume*/, bool /*loop*/) {}
  virtual void SetVolume(VoiceId /*voice*/, float /*volume*/) {}
  /// Fades the voice out, too quickly to hear and too slowly to click.
  virtual void Stop(VoiceId /*voice*/) {}
  virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace wyldra
