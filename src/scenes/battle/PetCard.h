#pragma once

#include "scenes/kit/Kit.h"

namespace wyldra::scenes {

/// A round badge. Returns its number.
Text& LevelBadge(GameObject& parent, const kit::Box& box);
/// An icon with a number beside it, for an even row. Returns the number.
Text& Figure(GameObject& row, const char* icon);

/// A pet of the team, as the picker's slots and the in-battle buttons show it.
struct PetCard {
  static constexpr Vec2 kSize{304, 364};

  Image& background;
  Image& picture;
  Image& element;
  Text& level;
  Text& name;
  Text& power;
  Text& speed;
};
PetCard DressPetCard(GameObject& object);

}  // namespace wyldra::scenes
