/*
 * Synthesizes notes and effects from sine waves and filtered noise. Play reads a line of note
 * names, turns each into a key number with Key, has Note render it from the instrument's overtones
 * and adds the samples to a track. Glide and Whoosh make sweeps without an instrument. Advance
 * keeps the running phase in a variable of its caller, so no state outlives a call.
 */
#include "art/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <string>

namespace wyldra::art::sound {

// Each overtone has a frequency ratio, a level and a decay rate. A decay of 6 brings the level to
// about 37 percent in a sixth of a second.
const Instrument kMarimba{.overtones = {{1, 1, 6}, {4, 0.22f, 22}, {9.2f, 0.04f, 50}}};
const Instrument kMusicBox{.overtones = {{1, 1, 3}, {2, 0.25f, 5}, {3, 0.06f, 8}, {5.4f, 0.05f, 20}},
                           .releaseSeconds = 0.6f};
// The first two overtones beat against each other: at E6, near 1319 Hz, they are about 5 Hz apart.
const Instrument kHandBell{.overtones = {{1, 1, 3}, {1.004f, 0.4f, 3}, {2.4f, 0.35f, 6}, {3.9f, 0.15f, 10}},
                           .releaseSeconds = 0.9f};
const Instrument kHarp{.overtones = {{1, 1, 4}, {2, 0.4f, 7}, {3, 0.18f, 11}, {4, 0.07f, 16}}};
const Instrument kFlute{.overtones = {{1, 0.7f, 0.5f}, {2, 0.14f, 0.8f}, {3, 0.05f, 1}},
                        .attackSeconds = 0.04f,
                        .releaseSeconds = 0.1f,
                        .vibrato = 0.004f};
const Instrument kHorn{
    .overtones = {{1, 0.6f, 1}, {2, 0.32f, 1.5f}, {3, 0.2f, 2}, {4, 0.09f, 3}, {5, 0.04f, 4}},
    .attackSeconds = 0.02f,
    .releaseSeconds = 0.08f,
    .vibrato = 0.003f};
const Instrument kStrings{.overtones = {{0.998f, 0.6f, 0.2f}, {1.002f, 0.35f, 0.2f}, {2, 0.15f, 0.3f}},
                          .attackSeconds = 0.3f,
                          .releaseSeconds = 0.35f};
// Strong overtones carry the bass line through a phone's small speaker.
const Instrument kBass{.overtones = {{1, 1, 2.5f}, {2, 0.5f, 4}, {3, 0.2f, 7}},
                       .attackSeconds = 0.008f,
                       .releaseSeconds = 0.08f};

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kTick = 1.0f / kSampleRate;
constexpr float kVibratoHertz = 5.2f;
constexpr float kHighestOvertoneHertz = 12000;

float Hertz(int key) { return 440 * std::exp2((key - 69) / 12.0f); }

/// Slides evenly in pitch, as the ear hears it.
float Slide(float fromHertz, float toHertz, float share) {
  // Both ends must be above zero. Halfway from 200 to 800 Hz this gives 400, not 500.
  return fromHertz * std::pow(toHertz / fromHertz, share);
}

/// Rises for the first `swell` of the time, then falls to nothing.
float Envelope(float share, float swell) {
  // With a swell of 0.3, a share of 0.65 gives 0.5 squared, so 0.25. The swell must stay below 1.
  const float fall = (1 - share) / (1 - swell);
  return share < swell ? share / swell : fall * fall;
}

float Advance(float& phase, float hertz) {
  phase += kTurn * hertz * kTick;
  // Keeps the phase small so that float precision holds in long sounds.
  if (phase > kTurn) phase -= kTurn;
  return std::sin(phase);
}

}  // namespace

int Key(std::string_view name) {
  constexpr std::string_view kScale = "C D EF G A B";
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  // The position in kScale is the number of semitones above C, with blanks for the black keys.
  // "A4" gives 12 * 5 + 9 = 69, and "Eb5" gives 72 + 4 - 1 = 75.
  return 12 * (name.back() - '0' + 1) + static_cast<int>(kScale.find(name[0])) + accidental;
}

Samples Note(const Instrument& instrument, int key, float seconds) {
  Samples samples(SampleCount(seconds + instrument.releaseSeconds));
  for (const Overtone& overtone : instrument.overtones) {
    const float hertz = Hertz(key) * overtone.ratio;
    // For a music box E7 the 5.4 overtone would lie near 14240 Hz and is dropped.
    if (hertz > kHighestOvertoneHertz) continue;
    const float fade = std::exp(-overtone.decay * kTick);
    // Every overtone starts its vibrato at phase zero, so all of them bend together.
    float level = overtone.level, phase = 0, vibratoPhase = 0;
    for (float& sample : samples) {
      const float bend =
          instrument.vibrato > 0 ? instrument.vibrato * Advance(vibratoPhase, kVibratoHertz) : 0;
      sample += level * Advance(phase, hertz * (1 + bend));
      level *= fade;
    }
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Falls below 1 in the last releaseSeconds, which were added to the length above.
    const float release = std::min(1.0f, (samples.size() - i) * kTick / instrument.releaseSeconds);
    samples[i] *= std::min(1.0f, i * kTick / instrument.attackSeconds) * release * release;
  }
  return samples;
}

Samples Glide(float fromHertz, float toHertz, float seconds) {
  constexpr float kAttackSeconds = 0.004f;
  Samples samples(SampleCount(seconds));
  float phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float share = static_cast<float>(i) / samples.size();
    const float wave = Advance(phase, Slide(fromHertz, toHertz, share));
    samples[i] = (wave + 0.2f * std::sin(2 * phase)) * Envelope(share, kAttackSeconds / seconds);
  }
  return samples;
}

Samples Whoosh(float fromHertz, float toHertz, float seconds, float swell) {
  constexpr float kBandWidth = 0.6f;
  Samples samples(SampleCount(seconds));
  // Seeding with the length makes equally long whooshes use the same noise.
  std::minstd_rand random(samples.size());
  std::uniform_real_distribution<float> noise(-1, 1);
  float low = 0, band = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float share = static_cast<float>(i) / samples.size();
    const float tuning = kTurn * Slide(fromHertz, toHertz, share) * kTick;
    // A resonant filter in two steps: low is updated first, and band then uses the new value.
    low += tuning * band;
    band += tuning * (noise(random) - low - kBandWidth * band);
    // A low band lets less of the noise through.
    samples[i] = band / std::sqrt(tuning) * Envelope(share, swell);
  }
  return samples;
}

float Play(Track& track, const Instrument& instrument, std::string_view line, float stepSeconds,
           float atSeconds, float gain) {
  std::istringstream words{std::string(line)};
  for (std::string word; words >> word;) {
    const std::size_t colon = word.find(':');
    const float seconds = stepSeconds * (colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1)));
    // The length is cut off first, because Key takes the octave from the last character. A rest
    // adds no note but still moves the time on.
    if (word[0] != '-') track.Add(atSeconds, Note(instrument, Key(word.substr(0, colon)), seconds), gain);
    atSeconds += seconds;
  }
  return atSeconds;
}

}  // namespace wyldra::art::sound
