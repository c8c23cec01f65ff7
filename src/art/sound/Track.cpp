/*
 * Mixes parts into one growing buffer, then finishes it and writes it as a WAV file. The order of
 * calls matters: Add first, then Reverb, which lengthens the sound, then Fit where the length must
 * be exact, then Master, and Save last.
 */
#include "art/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace wyldra::art::sound {
namespace {

constexpr float kFadeInSeconds = 0.002f;
constexpr float kFadeOutSeconds = 0.03f;
constexpr float kSilence = 0.003f;  // of the loudest sample

constexpr float kRoomTailSeconds = 1.2f;
// No two share a period, so their echoes never pile up into a pitch.
constexpr float kEchoSeconds[] = {0.0313f, 0.0379f, 0.0431f, 0.0497f, 0.0593f, 0.0677f};
constexpr float kEchoFeedback = 0.74f;
constexpr float kEchoBrightness = 0.35f;

// Writes the lowest byte first, as WAV requires: 44100 is 0xAC44 and becomes 44 AC 00 00. A
// negative sample wraps when converted to size_t, and its low two bytes are its two's complement
// form.
void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Track& Track::Add(float atSeconds, std::span<const float> part, float gain) {
  const std::size_t start = SampleCount(atSeconds);
  // Taking the larger size keeps a part that ends early from cutting off what is already there.
  samples.resize(std::max(samples.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) samples[start + i] += part[i] * gain;
  return *this;
}

Track& Track::Reverb(float wet) {
  samples.resize(samples.size() + SampleCount(kRoomTailSeconds));
  // Each echo line listens to this copy; reading the live samples would feed one line's echoes
  // into the next.
  const Samples dry = samples;
  for (const float seconds : kEchoSeconds) {
    Samples line(SampleCount(seconds));
    float muffled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      // The line is a ring, so this slot still holds what was written one period ago. It is read
      // before it is overwritten below.
      float& echo = line[i % line.size()];
      // Moves only part of the way to the echo, which smooths it, so each round trip sounds duller
      // as well as quieter.
      muffled += (echo - muffled) * kEchoBrightness;
      samples[i] += muffled * wet / std::size(kEchoSeconds);
      echo = dry[i] + muffled * kEchoFeedback;
    }
  }
  return *this;
}

Track& Track::Fit(float seconds) {
  samples.resize(SampleCount(seconds));
  // Tells Master to leave the tail alone, since trimming it would undo the exact length.
  fitted = true;
  return *this;
}

Track& Track::Master(float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  while (!fitted && std::abs(samples.back()) < loudest * kSilence) samples.pop_back();

  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float in = static_cast<float>(i) / SampleCount(kFadeInSeconds);
    const float out = static_cast<float>(samples.size() - 1 - i) / SampleCount(kFadeOutSeconds);
    samples[i] *= std::min({in, out, 1.0f}) * peak / loudest;
  }
  return *this;
}

void Track::Save(const std::filesystem::path& file) const {
  constexpr int kSampleBytes = 2;
  // The 44 bytes of header, less the 8 taken by "RIFF" and the size itself.
  constexpr int kHeaderBytesAfterSize = 36;
  const std::size_t dataBytes = samples.size() * kSampleBytes;

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // size of the format block
  AppendLittleEndian(bytes, 1, 2);   // plain PCM
  AppendLittleEndian(bytes, 1, 2);   // channels
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kSampleBytes, 4);
  AppendLittleEndian(bytes, kSampleBytes, 2);
  AppendLittleEndian(bytes, kSampleBytes * 8, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (const float sample : samples) AppendLittleEndian(bytes, std::lround(sample * INT16_MAX), kSampleBytes);

  std::ofstream out(file, std::ios::binary);
  // If the file could not be opened, this call already throws. The flush below makes a failed
  // write throw here too, where the destructor would swallow it.
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out << bytes << std::flush;
}

}  // namespace wyldra::art::sound
