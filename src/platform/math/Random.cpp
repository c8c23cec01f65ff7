/*
 * Draws whole numbers, reals and points from a 64-bit counter, so the seed alone fixes the
 * sequence. The functions in Random forward to the one generator held by the current runtime, and
 * Seed replaces its state.
 */
#include "platform/math/Random.h"

#include "platform/scene/Runtime.h"

namespace wyldra {

// SplitMix64: a counter passed through a strong mixer, which makes reseeding free.
std::uint64_t RandomGenerator::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomGenerator::Int(int min, int max) {
  // An empty range takes no draw, so the sequence stays where it was.
  if (max <= min) return min;
  // 64 bits hold the span even between the extremes of int. For 3 and 7 it is 4, which gives 3 to
  // 6.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Real(float min, float max) {
  // A float holds 24 bits exactly, and dividing by their largest value lets the share reach 1.
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

Vec2 RandomGenerator::InsideUnitCircle() {
  for (;;) {
    // Points outside the circle are drawn again, which keeps the spread even but makes the number
    // of draws vary.
    const Vec2 point{Real(-1, 1), Real(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomGenerator::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Real(-1, 1), Real(-1, 1), Real(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

namespace Random {

namespace {
RandomGenerator& Shared() { return Runtime::Current().Get<RandomGenerator>(); }
}  // namespace

void Seed(std::uint64_t seed) { Shared() = RandomGenerator(seed); }
int Between(int first, int last) { return Shared().Int(first, last + 1); }
int Index(std::size_t count) { return Shared().Int(0, static_cast<int>(count)); }
float Real(float min, float max) { return Shared().Real(min, max); }
Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }

}  // namespace Random

}  // namespace wyldra
