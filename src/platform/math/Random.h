#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/math/Math.h"

namespace wyldra {

/// A small generator whose very first draw is well mixed, even from neighbouring seeds.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

  /// From `min` up to, but not including, `max`; `min` when the range is empty.
  int Int(int min, int max);
  /// From `min` to `max`, both included.
  float Real(float min, float max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

/// The generator that all game rules share. Decoration keeps a RandomGenerator of its own, so that drawing
/// never changes a game.
namespace Random {

void Seed(std::uint64_t seed);
/// Both ends included.
int Between(int first, int last);
/// A position in a list of `count` entries.
int Index(std::size_t count);
float Real(float min, float max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

}  // namespace Random

}  // namespace wyldra
