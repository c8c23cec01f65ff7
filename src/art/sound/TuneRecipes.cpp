/*
 * Synthesises the four tunes from chords, melodies and short rhythm patterns. Perform goes through
 * a tune's bars twice, once for each lead; for each bar Accompany adds strings, bass, harp and
 * drums, and Play adds the melody and returns the time at which the next bar starts. The length of
 * the bass pattern is the length of a bar in eighths, and the melody is checked against it. The
 * finished mix is cut to whole bars so that it can loop.
 */
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/sound/Instruments.h"
#include "art/sound/Recipes.h"

namespace wyldra::art::sound {
namespace {

constexpr float kTunePeak = 0.5f;

// The lengths in a melody must add up to the tune's bar, rests included: "D5:3 B4 G4:4" is 3 + 1 +
// 4 = 8 eighths.
struct Bar {
  std::string_view chord;   // "C", "Am", "Bb"
  std::string_view melody;  // in eighth notes
};

/// A tune is played twice, the lead changing hands. Its patterns give one character to each eighth of a bar:
/// a digit is that note of the chord counted up from its root, '.' is nothing new.
struct Tune {
  float beatsPerMinute;
  std::array<const Instrument*, 2> leads;
  // The length of this pattern sets the bar. The harp and drum patterns are read with the same
  // index, so they need as many characters, even where they are silent.
  std::string_view bass;
  std::string_view harp;
  std::string_view drums;  // 'o' is the soft drum, 'x' the brush, '-' the shaker
  std::vector<Bar> bars;
};

// An eighth lasts 30 / 104, about 0.29 seconds, so sixteen bars of eight, played twice, run for
// about 74 seconds.
const Tune kMorning{.beatsPerMinute = 104,
                    .leads = {&kMarimba, &kFlute},
                    .bass = "0..2..0.",
                    .harp = "02324232",
                    .drums = "..-...--",
                    .bars = {{"C", "E5:2 G5 E5 C5:2 D5 E5"},
                             {"G", "D5:3 B4 G4:4"},
                             {"Am", "C5:2 E5 C5 A4:2 B4 C5"},
                             {"Em", "B4:3 E5 G5:4"},
                             {"F", "A5:2 G5 F5 C5:2 F5:2"},
                             {"C", "G5:2 E5 D5 C5:2 E5:2"},
                             {"Dm", "F5 E5 D5:2 A4:2 C5:2"},
                             {"G", "D5:6 -:2"},
                             {"F", "A4 C5 F5:2 A5:3 G5"},
                             {"G", "G5:2 D5:2 B4:2 D5:2"},
                             {"Em", "E5 G5 B5:2 G5:3 E5"},
                             {"Am", "A5:3 E5 C5:4"},
                             {"F", "F5:2 A5 G5 F5:2 E5 D5"},
                             {"C", "E5:2 G5:2 C5:3 E5"},
                             {"G", "D5:2 G4 A4 B4:2 D5:2"},
                             {"C", "C5:5 -:3"}}};

// Six characters to a pattern make bars of three beats. The drums are silent here, yet their
// pattern still spells out all six eighths.
const Tune kWaltz{.beatsPerMinute = 126,
                  .leads = {&kMusicBox, &kFlute},
                  .bass = "0.....",
                  .harp = "..2.4.",
                  .drums = "......",
                  .bars = {{"F", "C5:2 F5:2 A5:2"},
                           {"Am", "E5:4 C5:2"},
                           {"Bb", "D5:2 F5:2 Bb5:2"},
                           {"F", "A5:6"},
                           {"Gm", "G5:3 A5 Bb5:2"},
                           {"Dm", "A5:2 F5:2 D5:2"},
                           {"Gm", "D5:2 G5:3 F5"},
                           {"C", "E5:4 -:2"},
                           {"Bb", "F5:2 Bb5:2 D6:2"},
                           {"F", "C6:4 A5:2"},
                           {"Gm", "Bb5:3 A5 G5:2"},
                           {"Dm", "A5:4 F5:2"},
                           {"Bb", "D5:2 F5:2 G5:2"},
                           {"F", "A5:3 G5 F5:2"},
                           {"C", "G5:2 C5:2 E5:2"},
                           {"F", "F5:4 -:2"}}};

// The bass takes the beats, root and fifth in turn, and the harp fills the eighths between them.
const Tune kMarch{.beatsPerMinute = 112,
                  .leads = {&kHarp, &kHorn},
                  .bass = "0.2.0.2.",
                  .harp = ".2.3.2.4",
                  .drums = "o.-.o.x-",
                  .bars = {{"G", "G4:2 B4 D5 G5:3 D5"},
                           {"F", "F5:2 C5 A4 C5:4"},
                           {"C", "E5:2 C5 E5 G5:2 E5:2"},
                           {"G", "D5:6 -:2"},
                           {"Em", "E5:2 B4 E5 G5:3 E5"},
                           {"C", "G5:2 E5 D5 C5:4"},
                           {"Am", "A4 B4 C5:2 E5:2 C5:2"},
                           {"D", "D5:3 E5 F#5:2 -:2"},
                           {"C", "G5:3 G5 E5:2 C5:2"},
                           {"G", "D5:2 G5:2 B4:4"},
                           {"D", "A4 D5 F#5:2 A5:2 F#5:2"},
                           {"G", "G5:5 -:3"}}};

const Tune kDuel{.beatsPerMinute = 144,
                 .leads = {&kHorn, &kMarimba},
                 .bass = "0.00.020",
                 .harp = "32023242",
                 .drums = "o-x-oox-",
                 .bars = {{"Am", "A4:2 C5 E5:2 A5:2 G5"},
                          {"Am", "E5:3 D5 C5:2 E5:2"},
                          {"F", "F5:2 C5 F5:2 A5:2 G5"},
                          {"G", "G5:3 D5 B4:2 D5:2"},
                          {"Am", "A4:2 C5 E5:2 A5:2 B5"},
                          {"C", "C6:3 B5 G5:2 E5:2"},
                          {"Dm", "F5 E5 D5:2 A5:2 F5:2"},
                          {"E", "E5:4 G#5:2 -:2"},
                          {"F", "A5:3 A5:3 F5:2"},
                          {"G", "G5:3 G5:3 D5:2"},
                          {"C", "E5 F5 G5:2 C6:2 G5:2"},
                          {"Am", "A5:4 E5:4"},
                          {"Dm", "D5 E5 F5:2 A5:2 F5:2"},
                          {"Am", "E5:2 C5 E5 A5:4"},
                          {"E", "G#5:2 E5:2 B4:2 D5:2"},
                          {"Am", "C5 B4 A4:4 -:2"}}};

/// The key of the chord's `index`th note, with its root in the octave from F2.
int ChordKey(std::string_view chord, int index) {
  const bool minor = chord.ends_with('m');
  // Drops the "m" of a minor chord, as the flag counts as 1 in the subtraction, and asks for the
  // root in octave 2: "Am" becomes "A2", which is 45.
  int root = Key(std::string(chord.substr(0, chord.size() - minor)) + '2');
  // Keeps roots within the twelve keys from F2 (41) to E3 (52), so the bass never jumps far
  // between chords. C2 is 36 and moves up to 48, while G2 stays at 43.
  if (root < Key("F2")) root += 12;
  const int intervals[] = {0, minor ? 3 : 4, 7};
  // Past the third note the chord repeats an octave higher. Index 4 of "Am" is 45 + 3 + 12 = 60,
  // the C above.
  return root + intervals[index % 3] + 12 * (index / 3);
}

void Accompany(Track& track, const Tune& tune, std::string_view chord, float start, float eighth) {
  // Built on the first call and shared by all later bars and tunes, since the drums do not depend
  // on chord or tempo. The number beside each sound is its gain.
  static const std::map<char, std::pair<Samples, float>> kDrums{
      {'o', {Glide(150, 55, 0.14f), 0.5f}},
      {'x', {Whoosh(2400, 1500, 0.12f), 0.18f}},
      {'-', {Whoosh(5000, 5500, 0.05f, 0.2f), 0.06f}}};
  const std::size_t eighths = tune.bass.size();
  // Starts from the chord's second note and an octave up, which leaves the low root to the bass: a
  // C chord gives 64, 67 and 72.
  for (const int index : {1, 2, 3})
    track.Add(start, Note(kStrings, ChordKey(chord, index) + 12, eighths * eighth), 0.09f);
  for (std::size_t i = 0; i < eighths; ++i) {
    const float at = start + i * eighth;
    if (tune.bass[i] != '.') {
      // A bass note is held until the next digit or the end of the bar. In "0..2..0." the notes
      // last 3, 3 and 2 eighths; for the last one the search finds nothing and returns a huge
      // value, which min cuts down to the bar.
      const std::size_t held = std::min(tune.bass.find_first_not_of('.', i + 1), eighths) - i;
      track.Add(at, Note(kBass, ChordKey(chord, tune.bass[i] - '0'), held * eighth * 0.8f), 0.4f);
    }
    if (tune.harp[i] != '.')
      track.Add(at, Note(kHarp, ChordKey(chord, tune.harp[i] - '0') + 12, eighth), 0.2f);
    // A character without a drum, such as '.', is simply not found and adds nothing.
    if (const auto drum = kDrums.find(tune.drums[i]); drum != kDrums.end()) {
      track.Add(at, drum->second.first, drum->second.second);
    }
  }
}

Track Perform(const Tune& tune) {
  // A beat is 60 / beatsPerMinute seconds, and an eighth is half of that.
  const float eighth = 30 / tune.beatsPerMinute;
  Track track;
  float start = 0;
  for (const Instrument* lead : tune.leads) {
    for (const Bar& bar : tune.bars) {
      Accompany(track, tune, bar.chord, start, eighth);
      const float end = Play(track, *lead, bar.melody, eighth, start, 0.7f);
      // Rounding to whole eighths absorbs the small errors of adding up float times, while a
      // melody that is one eighth short or long still stops the build.
      if (std::lround((end - start) / eighth) != std::ssize(tune.bass)) {
        throw std::logic_error("this bar has the wrong length: " + std::string(bar.melody));
      }
      // Taking the melody's own end as the next start keeps lead and accompaniment together,
      // whatever rounding has crept in.
      start = end;
    }
  }
  // Reverb and the last notes run on past the final bar. Fit cuts that off at the bar line, and it
  // must come before Master, which would otherwise trim a quiet ending and break the loop's
  // length.
  return track.Reverb(0.6f).Fit(start).Master(kTunePeak);
}

}  // namespace

Tracks MakeTunes() {
  return {{Sfx::HubMorning, Perform(kMorning)},
          {Sfx::HubWaltz, Perform(kWaltz)},
          {Sfx::BattleMenu, Perform(kMarch)},
          {Sfx::Battle, Perform(kDuel)}};
}

}  // namespace wyldra::art::sound
