#pragma once

#include <array>
#include <functional>
#include <vector>

#include "art/modelling/Shape.h"
#include "platform/math/Random.h"

namespace wyldra::art {

/// The point of the floor at that distance from the origin; a heading of 0 degrees is +z, and 90 is +x.
Vec3 Polar(float heading, float distance);

/// A stretch of headings, in degrees.
struct Arc {
  float from = -180, to = 180;
};

/// Where and how thickly things are strewn.
struct Belt {
  int count;
  float near, far;
  float shadow = 0;  // The radius of a thing's shadow, at its own size.
  std::function<bool(Vec3)> allows{};
};

/// A world being laid out. Its pieces are merged into a few parts, by direction, so that those behind the
/// camera are not drawn. Things are modelled facing -z. The same calls always give the same world.
class Diorama {
 public:
  static constexpr int kSectors = 8;
  /// What stands near the middle, what stands in each sector and, last, the backdrop.
  static constexpr int kParts = kSectors + 2;
  static constexpr int kBackdrop = kParts - 1;

  /// The floor takes `floorColor` at each point. Strewn things face the `viewer`, and none is
  /// built outside `seen`.
  explicit Diorama(std::function<Color(Vec3)> floorColor, Vec3 viewer = Vec3(0), Arc seen = {});

  /// Stands a thing on the floor, turned by `heading`, with a round shadow unless that radius is 0.
  void Put(const Shape& thing, Vec3 at, float heading = 0, float shadow = 0);
  /// Stands a thing with its front to the origin.
  void PutFacingIn(const Shape& thing, float heading, float distance, float shadow = 0);
  /// Strews things of the given kinds, by turns, over the belt, in various sizes.
  void Strew(const std::vector<Shape>& kinds, const Belt& belt);
  /// Lays something flat on the floor. Layers 1 to 3 cover one another; all stay below a pet's shadow.
  void Lay(const Shape& flat, int layer);

  /// A line of hills on the horizon, with about `crests` tops all round.
  void Hills(float distance, float height, int crests, Rgb foot, Rgb top);
  void Clouds(int count);
  /// `elevation` is in degrees above the horizon.
  void Cloud(float heading, float elevation, float size);

  /// Moves the whole world up or down.
  void Raise(float height);

  const Shape& Part(int index) const { return parts[index]; }

 private:
  float Spread(int index, int count);

  std::function<Color(Vec3)> floorColor;
  Vec3 viewer;
  Arc seen;
  RandomGenerator random{1};
  std::array<Shape, kParts> parts;
};

/// A floor colour: `near` at the origin and `far` from `reach` on, gently mottled.
std::function<Color(Vec3)> Mottled(Rgb near, Rgb far, float reach);

}  // namespace wyldra::art
