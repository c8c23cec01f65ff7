/*
 * Lays out the pet card shared by the team slots and the battle buttons: DressPetCard adds the
 * parts to an object and returns references to them, which the caller hands to its own component.
 */
#include "scenes/battle/PetCard.h"

#include "scenes/kit/Skin.h"

namespace wyldra::scenes {

using namespace kit;

Text& LevelBadge(GameObject& parent, const Box& box) {
  return Label(Pill(parent, box, FaceOf(Tone::Violet)).Object(), Fill(), kLight.Sized(38));
}

Text& Figure(GameObject& row, const char* icon) {
  GameObject& cell = Group(row, "Figure");
  Icon(cell, icon, At(Alignment::Left, {46, 46}, {8, 0}));
  // The icon ends at 8 + 46 = 54, so an inset of 58 leaves 4 before the number.
  Text& figure = Label(cell, Fill(58, 0, 0, 0), kSmall.Left());
  figure.wrap = false;
  return figure;
}

PetCard DressPetCard(GameObject& object) {
  Place(object, At(Alignment::Center, PetCard::kSize));
  GameObject& figures = EvenRow(object, BottomBand(48, 26, 14), 0);
  // The initialisers run in order, so the two badges are created after the portrait they overlap.
  // The order must match the fields of PetCard.
  const PetCard card{Paint(object, skin::Card()),
                     kit::Portrait(object, At(Alignment::Top, {210, 210}, {0, 10}), "paw"),
                     kit::Portrait(object, At(Alignment::TopRight, {60, 60}, {14, 14}), "paw"),
                     LevelBadge(object, At(Alignment::TopLeft, {60, 60}, {14, 14})),
                     NameLabel(object, BottomBand(kNameHeight, 70, 16), kBody.Sized(40)),
                     Figure(figures, "power"),
                     Figure(figures, "speed")};
  return card;
}

}  // namespace wyldra::scenes
