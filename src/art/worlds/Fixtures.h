#pragma once

#include <array>

#include "art/modelling/Shape.h"

// Things that people built, standing on the origin and facing -z.
namespace wyldra::art {

inline constexpr Rgb kCream = 0xfff8ea;
inline constexpr Rgb kTimber = 0xc98f55;
inline constexpr Rgb kFairRed = 0xf5566b;
inline constexpr Rgb kFairYellow = 0xffd23f;
inline constexpr Rgb kFairBlue = 0x3fa7f5;
inline constexpr Rgb kFairViolet = 0x8a63e8;
inline constexpr std::array<Rgb, 5> kFairColors{kFairRed, kFairYellow, kFairBlue, 0x3fbf6b, kFairViolet};

/// Fences run along x, centred.
Shape RailFence(float length, Rgb color);
Shape PicketFence(float length);
/// The pennant flies towards +x.
Shape Flagpole(Rgb color, float height);
/// A sagging string of flags along x, whose ends are level with the origin.
Shape Bunting(float length);
Shape Tent(Rgb stripe);
Shape Parasol(Rgb stripe);
Shape Windmill();
Shape Lighthouse();
Shape Bench();
Shape StreetLamp();
Shape Fountain();
Shape MarketStall(Rgb stripe);

struct HouseStyle {
  Rgb wall, roof;
  int storeys = 1;
  Rgb awning = 0;  // A shop has one.
};
inline constexpr float kHouseWidth = 5;
Shape House(const HouseStyle& style);

}  // namespace wyldra::art
