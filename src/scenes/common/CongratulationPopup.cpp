/*
 * Lays out the popup for a caught pet and stores its picture, name and six stat labels in the
 * caller's CaughtPetLabels, through which they are filled in later. The popup is returned for the
 * caller to finish.
 */
#include "scenes/common/CongratulationPopup.h"

#include "scenes/kit/Confetti.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {

using namespace kit;

Popup BuildCongratulationPopup(GameObject& canvas, CaughtPetLabels& labels) {
  const Popup popup = MakePopup(canvas, "CongratulationPopUp", "CONGRATULATIONS!");
  ConfettiWhenOpened(popup.frame);
  labels.petIcon = popup.Prize("paw", 560);
  Sway(labels.petIcon->Object(), {0, 14}, 1.4f);
  labels.petName = NameLabel(popup.body, High(84), kHeading.Sized(72));

  constexpr float kStatGap = 14;
  // Room for three stats of 76 and the two gaps between them: 228 + 28 = 256. A fourth stat in a
  // column needs this changed too.
  constexpr float kStatsHeight = 3 * 76 + 2 * kStatGap;
  GameObject& stats = Row(popup.body, High(kStatsHeight), kStatGap);
  GameObject& narrow = Column(stats, Sized(350, kStatsHeight), kStatGap);
  labels.petHealth = Stat(narrow, "heart");
  labels.petStrength = Stat(narrow, "power");
  labels.petSpeed = Stat(narrow, "speed");
  GameObject& wide = Column(stats, Sized(456, kStatsHeight), kStatGap);
  labels.petRarity = Stat(wide, "star");
  labels.petWeight = Stat(wide, "weight");
  labels.petHeight = Stat(wide, "height");
  return popup;
}

}  // namespace wyldra::scenes
