#include "scenes/common/CongratulationPopup.h"

#include "scenes/kit/Kit.h"

namespace wyldra::scenes {

using namespace kit;

Popup BuildCongratulationPopup(GameObject& canvas, CaughtPetLabels& labels) {
  const Popup popup = MakePopup(canvas, "CongratulationPopUp", "CONGRATULATIONS!");
  labels.petIcon = popup.Prize("paw", 560);
  Sway(labels.petIcon->Object(), {0, 14}, 1.4f);
  labels.petName = Label(popup.body, High(84), kHeading.Sized(72));

  GameObject& stats = Grid(popup.body, High(0), 2, {0, 84}, 14);
  labels.petRarity = Stat(stats, "star");
  labels.petHealth = Stat(stats, "heart");
  labels.petStrength = Stat(stats, "power");
  labels.petSpeed = Stat(stats, "speed");
  labels.petWeight = Stat(stats, "weight");
  labels.petHeight = Stat(stats, "height");
  return popup;
}

}  // namespace wyldra::scenes
