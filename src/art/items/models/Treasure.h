#pragma once

#include "art/modelling/Shape.h"

namespace wyldra::art {

Shape GoldCoin();
Shape Diamond();
Shape Crystal();
Shape GoldCoins();
Shape GoldPouch();
Shape GoldSack();
Shape GoldChest();

// A chest's box stands on the origin. Its lid is modelled shut, about its hinge at kChestHinge.
constexpr Vec3 kChestHinge{0, 0.4f, -0.3f};
Shape ChestBox(Rgb wood);
Shape ChestLid(Rgb wood);

}  // namespace wyldra::art
