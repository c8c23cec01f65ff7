#pragma once

#include <vector>

#include "art/effects/Specks.h"
#include "art/modelling/Shape.h"
#include "platform/graphics/ParticleSystem.h"

// The kinds of emitter that the effects are put together from.
namespace wyldra::art {

using Palette = std::vector<Rgb>;
using Range = Emitter::Range;

// What flies out of an emitter. Sizes are in units, lives in seconds and speeds in units a second.
struct Spray {
  Speck speck;
  Palette colors;
  Range size;
  Range life;
  Range speed{0};
  Vec3 from{0};
  float radius = 0;
  Vec3 direction = kUp;
  float spread = 180;
  float gravity = 0;
  float drag = 0;
  float delay = 0;
  bool flat = false;
};

// Particles pop up and shrink away, which is cheaper to draw than fading and suits the toys.
Emitter Burst(int count, const Spray& spray);
Emitter Stream(float perSecond, const Spray& spray);
Emitter StreamFor(float seconds, float perSecond, const Spray& spray);
// One particle that swells to `size` and fades.
Emitter Flash(Speck speck, Rgb color, float size, float seconds, Vec3 at = Vec3{0}, float delay = 0);
// `count` puffs that roll outwards over the ground.
std::vector<Emitter> GroundCloud(int count, const Palette& colors, float speed);

}  // namespace wyldra::art
