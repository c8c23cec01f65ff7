#pragma once

#include "art/worlds/Diorama.h"

// What stands where in each Place.
namespace wyldra::art {

// Where the camera stands in the places that are not seen from their middle.
inline constexpr Vec3 kStageEye{0, 1.35f, -5.4f};
inline constexpr Vec3 kClearingEye{0, 3, -8};
inline constexpr Vec3 kArenaEye{0, 5, -2};
inline constexpr Vec3 kPlayEye{0, 2.6f, -7};

Diorama StageLayout();
Diorama MeadowLayout();
Diorama ClearingLayout();
Diorama ArenaLayout();
Diorama GardenLayout();
Diorama BeachLayout();
Diorama TownSquareLayout();

}  // namespace wyldra::art
