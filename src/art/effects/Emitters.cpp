/*
 * Turns the short Spray description into full Emitters. EmitterOf fills in what the kinds have in
 * common, and the public functions then set the amount, the duration and whether it loops. Flash
 * and GroundCloud are built on Burst, and Stream on StreamFor. The results are plain values, so
 * callers may still change them before handing them to a ParticleSystem.
 */
#include "art/effects/Emitters.h"

namespace wyldra::art {
namespace {

Emitter EmitterOf(const Spray& spray) {
  // Hearts, letters and sparkles look wrong upside down, so they tilt by at most 18 degrees and do
  // not spin. Other specks start at any angle and turn either way.
  const bool staysUpright =
      spray.speck == Speck::Heart || spray.speck == Speck::Zed || spray.speck == Speck::Sparkle;
  Emitter emitter{.texture = SpeckTexture(spray.speck),
                  .delay = spray.delay,
                  .offset = spray.from,
                  .radius = spray.radius,
                  .flat = spray.flat,
                  .direction = spray.direction,
                  .spread = spray.spread,
                  .life = spray.life,
                  .speed = spray.speed,
                  .size = spray.size,
                  .angle = staysUpright ? Range{-18, 18} : Range{0, 360},
                  .spin = staysUpright ? Range{0} : Range{-220, 220},
                  .gravity = spray.gravity,
                  .drag = spray.drag,
                  .sizeOverLife = {0.4f, 1, 1, 0.9f, 0.75f, 0.5f, 0},
                  .colorOverLife = {Color{}}};
  // An empty palette leaves the emitter without colours, for the caller to fill in.
  for (const Rgb color : spray.colors) emitter.colors.push_back(Color::Hex(color));
  return emitter;
}

}  // namespace

Emitter Burst(int count, const Spray& spray) {
  constexpr float kMoment = 0.05f;  // Seconds.
  Emitter emitter = EmitterOf(spray);
  emitter.burst = count;
  // Burst sets no rate, so the count alone decides how many particles come out, and the duration
  // just has to be short.
  emitter.duration = kMoment;
  return emitter;
}

Emitter StreamFor(float seconds, float perSecond, const Spray& spray) {
  Emitter emitter = EmitterOf(spray);
  emitter.rate = perSecond;
  emitter.duration = seconds;
  return emitter;
}

Emitter Stream(float perSecond, const Spray& spray) {
  // With the loop, the length of a round does not limit the stream; it simply starts over.
  constexpr float kRound = 10;  // Seconds.
  Emitter emitter = StreamFor(kRound, perSecond, spray);
  emitter.loop = true;
  return emitter;
}

Emitter Flash(Speck speck, Rgb color, float size, float seconds, Vec3 at, float delay) {
  constexpr float kBodyRadius = 0.8f;  // Of the pet that a flash may start inside.
  Emitter emitter = Burst(
      1, {.speck = speck, .colors = {color}, .size = {size}, .life = {seconds}, .from = at, .delay = delay});
  // Brings the flash forward by the pet's radius, as one that starts at its heart would otherwise
  // be hidden by the body.
  emitter.nearer = kBodyRadius;
  // Overrides the curve from EmitterOf, which ends at size 0. A flash ends at its largest, so it
  // has to disappear through its alpha.
  emitter.sizeOverLife = {0.3f, 0.75f, 0.92f, 1};
  emitter.colorOverLife = {Color{}, Color{}, Color{}.WithAlpha(0)};
  return emitter;
}

std::vector<Emitter> GroundCloud(int count, const Palette& colors, float speed) {
  std::vector<Emitter> cloud;
  for (int puff = 0; puff < count; ++puff) {
    // Multiplying by 360.0f first keeps the division in floats: 8 puffs stand 45 degrees apart. A
    // count of 0 skips the loop and gives an empty cloud.
    const Vec3 out = Euler(-8, 360.0f * puff / count, 0) * kForward;
    // A puff has an emitter to itself because its start and direction are its own.
    cloud.push_back(Burst(1, {.speck = Speck::Puff,
                              .colors = colors,
                              .size = {0.4f, 0.6f},
                              .life = {0.6f, 0.85f},
                              .speed = {speed * 0.85f, speed},
                              .from = out * 0.35f + kUp * 0.15f,
                              .direction = out,
                              .spread = 8,
                              .drag = 4}));
  }
  return cloud;
}

}  // namespace wyldra::art
