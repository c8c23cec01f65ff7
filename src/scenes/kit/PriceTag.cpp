/*
 * Stacks a gold and a diamond symbol on one spot, with the price to their right, so a change of
 * currency moves nothing.
 */
#include "scenes/kit/PriceTag.h"

namespace wyldra::kit {

PriceTag MakePriceTag(GameObject& parent, const Box& box, const TextStyle& style) {
  GameObject& tag = Group(parent, "PriceTag", box);
  // A square as tall as the box: 70 in the pill's tag, where the price starts 70 in.
  const Box symbol = At(Alignment::Left, Vec2(box.size.y));
  const PriceTag pieces{Icon(tag, "gold", symbol).Object(), Icon(tag, "diamond", symbol).Object(),
                        Label(tag, Fill(box.size.y, 0, 0, 0), style)};
  pieces.diamond.SetActive(false);
  pieces.price.wrap = false;
  return pieces;
}

PriceTag PricePill(GameObject& face) {
  return MakePriceTag(Pill(face, At(Alignment::Right, {260, 84})).Object(), Sized(230, 70), kLight.Sized(50));
}

}  // namespace wyldra::kit
