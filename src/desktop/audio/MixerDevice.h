#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/audio/AudioOutput.h"

struct Mix_Chunk;

namespace wyldra::desktop {

/// The sound device and the clips loaded for it. Its calls block, and need an open device.
class MixerDevice final : public AudioOutput {
 public:
  MixerDevice();
  ~MixerDevice() override;

  bool IsOpen() const { return open; }

  void Play(VoiceId voice, const AudioClipRef& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  void SetPaused(bool paused) override;

 private:
  static constexpr int kChannelCount = 24;

  /// The mixer's own volume changes in audible jumps, so a channel glides to its target sample by sample.
  struct Channel {
    VoiceId voice = 0;
    std::atomic<float> targetGain = 0;
    float gain = 0;
  };
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };

  struct LoadedClip {
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
    uint64_t lastUse = 0;
  };

  static void ApplyGain(int index, void* stream, int bytes, void* channel);
  Mix_Chunk* Load(const AudioClip& clip);
  /// Frees the clips that no channel plays, least recently played first, until those left fit the budget.
  void DropIdleClips();

  bool open = false;
  std::array<Channel, kChannelCount> channels;
  std::map<std::filesystem::path, LoadedClip> chunks;
  uint64_t plays = 0;
};

}  // namespace wyldra::desktop
