#pragma once

#include "scenes/kit/Pieces.h"

namespace wyldra::kit {

/// A currency symbol and a price, side by side. Only the gold coin starts shown.
struct PriceTag {
  GameObject& gold;
  GameObject& diamond;
  Text& price;
};
PriceTag MakePriceTag(GameObject& parent, const Box& box, const TextStyle& style);
/// One on a dark pill, at the right end of a buy button's face.
PriceTag PricePill(GameObject& face);

}  // namespace wyldra::kit
