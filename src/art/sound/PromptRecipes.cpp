/*
 * Builds the spoken prompts by running espeak-ng, reading the WAV it writes to a pipe, and mixing
 * the speech behind a short chime. Speak doubles the voice's sample rate to the track's own, and
 * Prompt then adds the room before mastering, so chime and voice share one echo and one peak.
 */
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "art/sound/Instruments.h"
#include "art/sound/Recipes.h"

namespace wyldra::art::sound {
namespace {

constexpr std::size_t kWavHeaderBytes = 44;
constexpr int kVoiceSampleRate = 22050;
static_assert(kSampleRate == 2 * kVoiceSampleRate);

Samples Speak(const std::string& words) {
  const std::string command = "espeak-ng --stdout -v en-us+f3 -s 150 -p 60 '" + words + "'";
  const std::unique_ptr<FILE, decltype(&pclose)> voice(popen(command.c_str(), "r"), pclose);
  char header[kWavHeaderBytes];
  // The header is read only to step past it. popen succeeds once a shell starts, so a missing
  // program shows up here, as a pipe with no bytes.
  if (!voice || std::fread(header, sizeof header, 1, voice.get()) != 1) {
    throw std::runtime_error("espeak-ng did not speak; is it installed?");
  }
  // The leading zero gives the first midpoint a neighbour. Voice samples 0.2 and 0.4 become 0,
  // 0.1, 0.2, 0.3, 0.4: two written for each one read.
  Samples samples{0};
  for (std::int16_t value; std::fread(&value, sizeof value, 1, voice.get()) == 1;) {
    const float sample = static_cast<float>(value) / INT16_MAX;
    samples.push_back((samples.back() + sample) / 2);
    samples.push_back(sample);
  }
  return samples;
}

/// A chime comes first, so that the voice does not startle.
Track Prompt(const std::string& words) {
  Track track;
  Play(track, kMusicBox, "G5 C6", 0.11f, 0, 0.2f);
  return track.Add(0.4f, Speak(words)).Reverb(0.15f).Master(0.7f);
}

}  // namespace

Tracks MakePrompts() {
  return {{Sfx::PromptWalk, Prompt("Walk around to find a wild pet!")},
          {Sfx::PromptThrowStronger, Prompt("Swipe faster to throw the ring harder!")},
          {Sfx::PromptRotatePhone, Prompt("Turn your phone to look for the pet!")}};
}

}  // namespace wyldra::art::sound
