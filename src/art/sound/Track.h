#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace wyldra::art::sound {

inline constexpr int kSampleRate = 44100;

/// Mono samples at kSampleRate; full scale is 1.
using Samples = std::vector<float>;

constexpr std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

/// A sound being mixed. It grows to hold whatever is added.
class Track {
 public:
  Track& Add(float atSeconds, std::span<const float> part, float gain = 1);

  /// Sets the sound in a small soft room; `wet` is the room's level beside the sound's own.
  Track& Reverb(float wet);

  /// Cuts or pads to an exact length.
  Track& Fit(float seconds);

  /// Drops a silent tail, fades both ends and scales the loudest sample to `peak`.
  Track& Master(float peak);

  /// Writes a 16-bit WAV file; throws if it cannot.
  void Save(const std::filesystem::path& file) const;

 private:
  Samples samples;
  bool fitted = false;
};

}  // namespace wyldra::art::sound
