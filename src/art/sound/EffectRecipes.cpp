/*
 * Composes the game's short sound effects from melodies, pitch glides and bursts of noise. Jingle
 * starts a track from one line of notes, and further layers are added with their own start time
 * and gain. MakeEffects pairs each Sfx with a finished track, using Fanfare, Munching and Shot for
 * recipes that are longer or used twice. Master closes every recipe, after Reverb where there is
 * one, so the level applies to the complete mix.
 */
#include "art/sound/Instruments.h"
#include "art/sound/Recipes.h"

namespace wyldra::art::sound {
namespace {

// Peak levels: what is heard often is kept low.
constexpr float kQuiet = 0.35f;
constexpr float kNormal = 0.55f;
constexpr float kLoud = 0.7f;
constexpr float kRoom = 0.5f;

// Wraps Play, which writes into an existing track, so that a recipe can begin with a melody and
// chain further calls onto it.
Track Jingle(const Instrument& instrument, std::string_view line, float stepSeconds, float atSeconds = 0) {
  Track track;
  Play(track, instrument, line, stepSeconds, atSeconds);
  return track;
}

/// A horn call in two voices over a bass, with a shower of chimes on its last note.
Track Fanfare(std::string_view first, std::string_view second, std::string_view bass, int chimeStep) {
  constexpr float kStepSeconds = 0.115f;
  Track track = Jingle(kHorn, first, kStepSeconds);
  Play(track, kHorn, second, kStepSeconds, 0, 0.6f);
  Play(track, kBass, bass, kStepSeconds, 0, 0.6f);
  Play(track, kMusicBox, "C6 E6 G6 C7 G6 E7:4", 0.07f, chimeStep * kStepSeconds, 0.3f);
  return track.Reverb(kRoom).Master(kLoud);
}

Track Munching() {
  Track track;
  for (const float at : {0.0f, 0.24f, 0.5f, 0.74f}) {
    // Each bite is a burst of noise with a low glide 0.03 seconds behind it. The noise starts
    // lower with every bite, from 2200 Hz down to 1534 Hz at the last.
    track.Add(at, Whoosh(2200 - 900 * at, 700, 0.09f), 0.7f).Add(at + 0.03f, Glide(330, 190, 0.11f));
  }
  return track.Master(kQuiet);
}

Track Shot(float hertz) {
  // The pitch drops to a third, so a shot from 1100 Hz ends near 367 Hz and one from 720 Hz at 240
  // Hz.
  return Track().Add(0, Glide(hertz, hertz / 3, 0.22f)).Add(0, Whoosh(2400, 800, 0.18f), 0.3f).Master(kQuiet);
}

}  // namespace

Tracks MakeEffects() {
  // Start times are matched by hand to the layers they accompany. In Sfx::Lost a step lasts 0.16
  // seconds, so the harp notes at 0.48 and 0.96 fall on steps 3 and 6, where C5 and A4 begin. In
  // Sfx::OpponentDown the marimba enters at 0.4, just before the half-second glide ends. A changed
  // step length or melody needs new offsets.
  return {
      {Sfx::Click, Track().Add(0, Glide(620, 980, 0.07f)).Master(kQuiet)},
      {Sfx::Coin, Jingle(kMusicBox, "B5 E6:2", 0.07f).Master(kNormal)},
      {Sfx::Reward, Jingle(kMusicBox, "G5 C6 E6 G6 E6 C7:3", 0.075f).Reverb(kRoom).Master(kNormal)},
      {Sfx::PopupOpen,
       Jingle(kMarimba, "E5 A5", 0.06f, 0.03f).Add(0, Glide(300, 700, 0.1f), 0.6f).Master(kQuiet)},
      {Sfx::PopupClose, Jingle(kMarimba, "E5 A4", 0.06f).Add(0, Glide(600, 280, 0.1f), 0.5f).Master(kQuiet)},
      {Sfx::Congratulation,
       Fanfare("C5 E5 G5 C6:2 A5 B5:2 C6:7", "G4 C5 E5 A5:2 F5 G5:2 E5:7", "C3:3 F3:3 G3:2 C3:7", 8)},

      {Sfx::PetSpawn, Jingle(kMusicBox, "E6 G6 C7", 0.06f, 0.1f)
                          .Add(0, Glide(260, 900, 0.18f), 2)
                          .Reverb(kRoom)
                          .Master(kQuiet)},
      {Sfx::RingSpawn, Jingle(kHandBell, "A6", 0.1f, 0.05f).Add(0, Glide(500, 1300, 0.1f)).Master(kQuiet)},
      {Sfx::Throw, Track().Add(0, Whoosh(450, 2000, 0.34f, 0.35f)).Master(kNormal)},
      {Sfx::PetCatch, Jingle(kHarp, "C5 D5 E5 G5 A5 C6 D6 E6 G6:4", 0.045f, 0.08f)
                          .Add(0, Glide(520, 170, 0.16f), 2)
                          .Reverb(kRoom)
                          .Master(kNormal)},
      {Sfx::CatchFailed,
       Jingle(kFlute, "G5 E5 Eb5 D5:3", 0.15f).Add(0, Whoosh(1400, 400, 0.3f), 0.3f).Master(kQuiet)},
      {Sfx::TrapSpawn, Jingle(kMarimba, "G4 D5", 0.07f, 0.09f)
                           .Add(0, Glide(220, 80, 0.2f), 2)
                           .Add(0, Whoosh(900, 300, 0.12f))
                           .Master(kNormal)},
      {Sfx::TrapActive,
       Jingle(kMarimba, "D5 A4 D5 A5:2", 0.055f).Add(0, Whoosh(2600, 1800, 0.05f), 0.6f).Master(kNormal)},
      {Sfx::Bell, Jingle(kHandBell, "E6 E6 E6:3", 0.13f).Master(kNormal)},
      {Sfx::Eat, Munching()},
      {Sfx::BalloonPop,
       Track().Add(0, Whoosh(2500, 600, 0.1f)).Add(0, Glide(700, 160, 0.08f)).Master(kNormal)},

      {Sfx::Attack, Shot(1100)},
      {Sfx::OpponentAttack, Shot(720)},
      // Restarted on every frame of a dodge, so it opens gently.
      {Sfx::Avoid, Track().Add(0, Whoosh(900, 2200, 0.17f, 0.3f)).Master(kQuiet)},
      {Sfx::PowerShot, Track()
                           .Add(0, Glide(200, 1200, 0.2f), 0.6f)
                           .Add(0.12f, Glide(900, 110, 0.5f))
                           .Add(0.05f, Whoosh(2600, 350, 0.6f, 0.15f), 0.6f)
                           .Reverb(kRoom)
                           .Master(kLoud)},
      {Sfx::Hit, Track().Add(0, Glide(340, 90, 0.18f)).Add(0, Whoosh(1500, 400, 0.1f), 0.7f).Master(kNormal)},
      {Sfx::Shield, Jingle(kHandBell, "D5 A5 D6", 0.06f, 0.08f)
                        .Add(0, Glide(180, 600, 0.35f), 1.5f)
                        .Reverb(kRoom)
                        .Master(kNormal)},
      {Sfx::OpponentDown,
       Jingle(kMarimba, "C5 G5 C6", 0.09f, 0.4f).Add(0, Glide(950, 200, 0.5f), 0.8f).Master(kNormal)},
      {Sfx::Won, Fanfare("G4 C5 E5 G5:3 E5:2 F5 A5:2 G5 B5:2 C6:8", "E4 G4 C5 E5:3 C5:2 C5 F5:2 D5 G5:2 E5:8",
                         "C3:3 C3:5 F3:3 G3:3 C3:8", 14)},
      {Sfx::Lost, Jingle(kFlute, "E5:2 D5 C5:2 B4 A4:5", 0.16f)
                      .Add(0, Note(kHarp, Key("F3"), 0.5f))
                      .Add(0.48f, Note(kHarp, Key("E3"), 0.5f))
                      .Add(0.96f, Note(kHarp, Key("A3"), 0.8f))
                      .Reverb(kRoom)
                      .Master(kNormal)},
  };
}

}  // namespace wyldra::art::sound
