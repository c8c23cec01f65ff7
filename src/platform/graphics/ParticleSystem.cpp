/*
 * Simulates particles in LateUpdate and turns the living ones into camera-facing quads in Submit.
 * Each update moves the old particles, drops the dead and only then emits, so a newborn keeps its
 * starting place until the next update. The emitters share one clock, `time`, and `emitting` stays
 * set while one of them may still release. World-space particles are stored in world coordinates
 * from birth; the others stay in the object's space until Submit transforms them.
 */
#include "platform/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/SoftDot.h"

namespace wyldra {
namespace {

constexpr float kWholeSphereDegrees = 180;

float Mix(float from, float to, float share) { return std::lerp(from, to, share); }

// Blends the two evenly spaced points around `phase`, which runs from 0 to 1. With three points,
// 0.75 gives place 1.5, halfway between the second and the third; at 1 the min keeps the index
// inside.
template <typename T>
T Sample(const std::vector<T>& curve, float phase, T fallback) {
  if (curve.empty()) return fallback;
  const float place = phase * (curve.size() - 1);
  const size_t before = place;
  return Mix(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - before);
}

// How many particles the emitter has released before that time.
long Released(const Emitter& emitter, double time) {
  // With duration 2, burst 5 and rate 10, a looping emitter has begun two rounds after 3 seconds:
  // 2 x 5 + 30 = 40. Emit subtracts two such totals, so fractions of a particle are not lost
  // between frames.
  const double running = time - emitter.delay;
  // At exactly the delay nothing is out yet, so the first step past it includes the burst.
  if (running <= 0) return 0;
  const bool loops = emitter.loop && emitter.duration > 0;
  const long rounds = loops ? std::ceil(running / emitter.duration) : 1;
  const long streamed = emitter.rate * (emitter.loop ? running : std::min<double>(running, emitter.duration));
  return rounds * emitter.burst + streamed;
}

}  // namespace

void ParticleSystem::Play() {
  // Particles still alive from an earlier run stay when the clock restarts.
  if (!std::exchange(emitting, true)) time = 0;
}

void ParticleSystem::Stop() { emitting = false; }

void ParticleSystem::Awake() { random.seed(Serial()); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  particles.clear();
}

void ParticleSystem::LateUpdate() {
  if (!IsPlaying()) return;
  const float seconds = Time::DeltaTime();
  const float scale = Object().WorldScale().x;
  for (Particle& particle : particles) {
    const Emitter& emitter = emitters[particle.emitter];
    particle.age += seconds;
    // World-space velocities were scaled at birth, so gravity is scaled to match; the others get
    // their scale in Submit.
    particle.velocity.y -= emitter.gravity * seconds * (emitter.worldSpace ? scale : 1);
    // Dividing slows a particle without ever reversing it, however long the frame: a drag of 2
    // over half a second halves the speed.
    particle.velocity /= 1 + emitter.drag * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting) Emit(seconds);
  // Asked again because Emit may just have ended the emitting, or released particles that must
  // still live out their time.
  if (destroyWhenDone && !IsPlaying()) Destroy(Object());
}

void ParticleSystem::Emit(float seconds) {
  const Vec3 position = Object().Position();
  // When a run starts, lastPosition is left over from before, so no path is counted.
  const Vec3 travelled = time > 0 ? position - lastPosition : Vec3(0);
  lastPosition = position;
  for (size_t index = 0; index < emitters.size(); ++index) {
    const long count = Released(emitters[index], time + seconds) - Released(emitters[index], time);
    // Spread along the frame's path, a fast object leaves a trail rather than clumps.
    const Vec3 path = emitters[index].rate > 0 ? travelled : Vec3(0);
    // Four particles on a path of 8 units lag 0, 2, 4 and 6 units behind the object.
    for (long i = 0; i < count; ++i) Spawn(index, path * (static_cast<float>(i) / count));
  }
  time += seconds;
  // An emitter without a rate has nothing left once the time passes its delay, as its burst is
  // out.
  emitting = std::ranges::any_of(emitters, [&](const Emitter& emitter) {
    return emitter.loop || time <= emitter.delay + (emitter.rate > 0 ? emitter.duration : 0);
  });
}

void ParticleSystem::Spawn(size_t emitterIndex, Vec3 lag) {
  const Emitter& emitter = emitters[emitterIndex];
  const Quat aim = LookRotation(emitter.direction);
  Vec3 scatter = PickDirection(kWholeSphereDegrees);
  // The roots spread particles evenly over the disc's area or the ball's volume; a plain random
  // radius would crowd the centre.
  scatter = emitter.flat ? Normalized({scatter.x, scatter.y, 0}) * std::sqrt(Pick({0, 1}))
                         : scatter * std::cbrt(Pick({0, 1}));
  Particle particle{
      .emitter = emitterIndex,
      .position = emitter.offset + aim * scatter * emitter.radius,
      .velocity = aim * PickDirection(emitter.spread) * Pick(emitter.speed),
      .color = emitter.colors.empty() ? Color() : emitter.colors[random() % emitter.colors.size()],
      .size = Pick(emitter.size),
      .angle = Pick(emitter.angle),
      .spin = Pick(emitter.spin),
      .life = Pick(emitter.life)};
  // Submit divides by life, so a particle without any is never stored.
  if (particle.life <= 0) return;
  if (emitter.worldSpace) {
    particle.position = Object().TransformPoint(particle.position) - lag;
    particle.velocity = Object().Rotation() * particle.velocity * Object().WorldScale().x;
  }
  particles.push_back(particle);
}

float ParticleSystem::Pick(Emitter::Range range) {
  return Mix(range.min, range.max, std::uniform_real_distribution<float>()(random));
}

// Evenly within a cone about z.
Vec3 ParticleSystem::PickDirection(float spreadDegrees) {
  // An even choice of z is even over a sphere's surface. A spread of 180 draws z from -1 to 1; a
  // spread of 0 always gives +z.
  const float along = Pick({std::cos(glm::radians(spreadDegrees)), 1});
  const float around = Pick({0, 2 * kPi});
  return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - along * along), along};
}

void ParticleSystem::Submit(WorldView& view) const {
  const Mat4 toWorld = Object().WorldMatrix();
  const float scale = Object().WorldScale().x;
  for (const Particle& particle : particles) {
    const Emitter& emitter = emitters[particle.emitter];
    const float phase = particle.age / particle.life;
    const Vec3 place = emitter.worldSpace ? particle.position : Vec3(toWorld * Vec4(particle.position, 1));
    const Vec3 center = MoveTowards(place, view.viewpoint.position, emitter.nearer * scale);
    const float reach = particle.size * Sample(emitter.sizeOverLife, phase, 1.f) * scale / 2;
    // The roll comes before the camera's rotation, so it turns the quad within its own plane.
    const Quat facing =
        view.viewpoint.rotation * AngleAxis(particle.angle + particle.spin * particle.age, kForward);
    view.particles.push_back(
        {.corners = Quad::CornersAround(center, facing * kRight * reach, facing * kUp * reach),
         .texture = emitter.texture ? emitter.texture : SoftDot(),
         .color = particle.color * Sample(emitter.colorOverLife, phase, Color()),
         .additive = emitter.additive});
  }
}

}  // namespace wyldra
