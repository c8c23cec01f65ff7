#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/audio/AudioOutput.h"

namespace wyldra::desktop {

class MixerDevice;

/// Sound through SDL2_mixer. Opening the device and reading files happen on a thread of its own, so no frame
/// waits for them. Without a device it is silent.
class MixerOutput : public AudioOutput {
 public:
  MixerOutput();

  void Play(VoiceId voice, const AudioClipRef& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  void SetPaused(bool paused) override;

 private:
  using Command = std::function<void(MixerDevice&)>;

  void Send(Command command);
  void Serve(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any arrived;
  std::deque<Command> commands;
  std::jthread worker;
};

}  // namespace wyldra::desktop
