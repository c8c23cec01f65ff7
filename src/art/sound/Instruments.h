#pragma once

#include <string_view>
#include <vector>

#include "art/sound/Track.h"

namespace wyldra::art::sound {

/// One sine wave of an instrument's tone.
struct Overtone {
  float ratio;  // of the note's frequency
  float level;
  float decay;  // per second: the level falls as e^(-decay * t)
};

struct Instrument {
  std::vector<Overtone> overtones;
  float attackSeconds = 0.004f;
  float releaseSeconds = 0.25f;  // how long it rings after the note's end
  float vibrato = 0;             // depth, as a share of the frequency
};

extern const Instrument kMarimba, kMusicBox, kHandBell, kHarp, kFlute, kHorn, kStrings, kBass;

/// The key that a name such as "C4", "F#5" or "Bb3" stands for, in semitones; "C4" is 60.
int Key(std::string_view name);

Samples Note(const Instrument& instrument, int key, float seconds);

/// A soft tone that slides between two pitches and dies away: pops, thumps and zaps.
Samples Glide(float fromHertz, float toHertz, float seconds);

/// Noise in a band that slides between two pitches. `swell` is the share of the time spent growing louder.
Samples Whoosh(float fromHertz, float toHertz, float seconds, float swell = 0.03f);

/// Plays a line of notes such as "C5 E5:2 -:1 G5:4" (a name or "-" for a rest, then a length in steps, 1 if
/// left out) and returns the time at which it ends.
float Play(Track& track, const Instrument& instrument, std::string_view line, float stepSeconds,
           float atSeconds = 0, float gain = 1);

}  // namespace wyldra::art::sound
