#pragma once

#include <random>
#include <vector>

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Texture.h"

namespace wyldra {

// One stream of camera-facing particles. Lengths are in the object's own units, times in seconds.
struct Emitter {
  // Each particle draws its own value between the two.
  struct Range {
    float min = 0;
    float max = min;
  };

  TextureRef texture{};  // None gives a soft dot.
  bool additive = false;
  float nearer = 0;  // Draws this much closer to the camera, so that a flash inside a body shows.

  float delay = 0;
  float duration = 1;
  bool loop = false;
  int burst = 0;   // Particles at the start of each round.
  float rate = 0;  // Particles a second during it.

  Vec3 offset{0};
  float radius = 0;   // Particles start within this ball...
  bool flat = false;  // ...or this disc across `direction`.
  Vec3 direction{0, 1, 0};
  float spread = 180;      // Degrees from `direction`: 180 is a sphere, less a cone.
  bool worldSpace = true;  // False carries living particles along with the object.

  Range life{1};
  Range speed{1};
  Range size{0.2f};
  Range angle{0};     // Degrees at birth.
  Range spin{0};      // Degrees a second.
  float gravity = 0;  // Downward acceleration; negative rises.
  float drag = 0;     // Rate at which speed is lost, per second.

  std::vector<Color> colors{};  // Each particle picks one; none is white.
  // Evenly spaced over a particle's life, and multiplied with its own size and colour.
  std::vector<float> sizeOverLife{1};
  std::vector<Color> colorOverLife{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 0}};
};

// A particle effect of one or more emitters. It has its own random generator, so effects never change the
// game.
class ParticleSystem : public Drawable {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(std::vector<Emitter> emitters) : emitters(std::move(emitters)) {}

  // Starts the emitters from their beginning, unless they are still emitting.
  void Play();
  // Ends the emitting; living particles fade as usual.
  void Stop();
  // While it emits or has living particles.
  bool IsPlaying() const { return emitting || !particles.empty(); }
  size_t ParticleCount() const { return particles.size(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Submit(WorldView& view) const override;

  std::vector<Emitter> emitters;
  bool playOnAwake = true;       // Plays each time the object becomes active.
  bool destroyWhenDone = false;  // Destroys the object once the effect has played out.

 private:
  struct Particle {
    size_t emitter;
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size, angle, spin, life;
    float age = 0;
  };

  void Emit(float seconds);
  void Spawn(size_t emitterIndex, Vec3 lag);
  float Pick(Emitter::Range range);
  Vec3 PickDirection(float spreadDegrees);

  std::vector<Particle> particles;
  std::mt19937 random;
  Vec3 lastPosition{0};
  double time = 0;
  bool emitting = false;
};

}  // namespace wyldra
