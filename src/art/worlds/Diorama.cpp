/*
 * Collects shapes in ten merged parts, one for the middle, eight for the directions and one for
 * the backdrop. The constructor lays the floor first. Whatever stands goes through Put, whose
 * position alone picks the part, even for a thing that reaches into the next sector; flats, hills
 * and clouds go straight to the backdrop. All random placement draws on one generator, so one more
 * draw changes what is strewn later. Raise moves only what has been added by then.
 */
#include "art/worlds/Diorama.h"

#include <algorithm>
#include <cmath>

#include "art/modelling/Primitives.h"
#include "art/worlds/Flats.h"

namespace wyldra::art {
namespace {

constexpr float kMiddleRadius = 13;
constexpr float kFloorRadius = 130;
constexpr float kCloudDistance = 140;
constexpr float kLayerHeight = 0.008f;
constexpr int kShadowLayer = 4;
constexpr Color kShadowTint{0.8f, 0.86f, 0.88f};

// Shadows, on layer 4, lie at y = 0 and the floor, on layer 0, at -0.032; the layers between never
// share a height.
float LayerY(int layer) { return (layer - kShadowLayer) * kLayerHeight; }

float HeadingOf(Vec3 point) { return glm::degrees(std::atan2(point.x, point.z)); }

// Sectors are 45 degrees wide, centred on multiples of 45. Adding 360 keeps the remainder from
// going negative: heading -90 gives 270 / 360 * 8 = 6, so part 7.
int PartAt(Vec3 point) {
  if (glm::length(point) < kMiddleRadius) return 0;
  return 1 + std::lround((HeadingOf(point) + 360) / 360 * Diorama::kSectors) % Diorama::kSectors;
}

}  // namespace

Vec3 Polar(float heading, float distance) {
  return Vec3{std::sin(glm::radians(heading)), 0, std::cos(glm::radians(heading))} * distance;
}

std::function<Color(Vec3)> Mottled(Rgb near, Rgb far, float reach) {
  return [=](Vec3 p) {
    const float mottle = std::sin(p.x * 0.55f + 2 * std::sin(p.z * 0.3f)) * std::sin(p.z * 0.5f + 1);
    return Mix(Color::Hex(near), Color::Hex(far),
               std::clamp(glm::length(p) / reach + 0.14f * mottle, 0.0f, 1.0f));
  };
}

Diorama::Diorama(std::function<Color(Vec3)> floorColor, Vec3 viewer, Arc seen)
    : floorColor(std::move(floorColor)), viewer(viewer), seen(seen) {
  // Cubing v crowds the rings towards the origin: the first of 14 lies at about 0.05, the last two
  // at 104 and 130.
  const auto floor = [](float u, float v) { return Polar(u * 360, kFloorRadius * v * v * v); };
  Lay(Surface(24, 14, floor).Shaded(this->floorColor), 0);
}

void Diorama::Put(const Shape& thing, Vec3 at, float heading, float shadow) {
  Shape& part = parts[PartAt(at)];
  part += thing.Turned(0, heading, 0).At(WithY(at, at.y + LayerY(0)));
  if (shadow > 0) {
    part += Disc(shadow, 12).At(WithY(at, LayerY(kShadowLayer))).Painted(floorColor(at) * kShadowTint);
  }
}

void Diorama::PutFacingIn(const Shape& thing, float heading, float distance, float shadow) {
  Put(thing, Polar(heading, distance), heading, shadow);
}

void Diorama::Strew(const std::vector<Shape>& kinds, const Belt& belt) {
  for (int i = 0; i < belt.count; ++i) {
    const float heading = Spread(i, belt.count);
    const Vec3 at = Polar(heading, random.Real(belt.near, belt.far));
    const float size = random.Real(0.8f, 1.25f);
    const Shape& kind = kinds[i % kinds.size()];
    // A refused place leaves a gap, as `count` is the number of tries, not of things.
    if (!belt.allows || belt.allows(at))
      Put(kind.Scaled(size), at, HeadingOf(at - viewer) + random.Real(-25, 25), belt.shadow * size);
  }
}

void Diorama::Lay(const Shape& flat, int layer) {
  // What covers is drawn first, so that the floor under it is never shaded.
  parts[kBackdrop] = EvenlyLit(flat.At(0, LayerY(layer), 0)) + parts[kBackdrop];
}

void Diorama::Hills(float distance, float height, int crests, Rgb foot, Rgb top) {
  constexpr float kColumnsPerDegree = 0.6f;
  const float phase = random.Real(0, 2 * kPi);
  const auto slope = [&](float u, float v) {
    const float heading = std::lerp(seen.from, seen.to, u);
    const float turn = glm::radians(heading);
    // The sum stays between 0.2 and 1, so `height` is an upper limit. Both waves repeat a whole
    // number of times per circle, so a full ring closes without a step.
    const float roll =
        0.6f + 0.26f * std::sin(turn * crests + phase) + 0.14f * std::sin(turn * (crests / 2 + 1) - phase);
    return WithY(Polar(heading, distance), std::lerp(LayerY(0), height * roll, v));
  };
  const int columns = std::lround((seen.to - seen.from) * kColumnsPerDegree);
  parts[kBackdrop] += EvenlyLit(Surface(columns, 1, slope).Graded(foot, top));
}

void Diorama::Clouds(int count) {
  for (int i = 0; i < count; ++i) {
    const float heading = Spread(i, count);
    // Drawn in a statement of its own, because C++ leaves the evaluation order of arguments open
    // and another order would give other clouds.
    const float elevation = random.Real(8, 10.5f) + 4.5f * (i % 2);
    Cloud(heading, elevation, random.Real(0.8f, 1.3f));
  }
}

void Diorama::Cloud(float heading, float elevation, float size) {
  const auto puff = [](float x, float y, float radius) { return Upright(Disc(radius, 18)).At(x, y, 0); };
  const Shape cloud =
      (puff(5.5f, 0, 1.8f).Paired() + Panel(11, 3.6f) + puff(-1.8f, 2, 3.2f) + puff(2.6f, 1.5f, 2.4f))
          .Graded(0xe2f1ff, 0xffffff);
  const float height = kCloudDistance * std::tan(glm::radians(elevation));
  parts[kBackdrop] += EvenlyLit(cloud.Scaled(size).At(0, height, kCloudDistance).Turned(0, heading, 0));
}

void Diorama::Raise(float height) {
  for (Shape& part : parts) part = part.At(0, height, 0);
}

float Diorama::Spread(int index, int count) {
  return std::lerp(seen.from, seen.to, (index + random.Real(0.1f, 0.9f)) / count);
}

}  // namespace wyldra::art
