/*
 * Puts the toy named on the row in hand and, for a ball, sets up a goal. The picker is toggled
 * first, so it must be open when this runs.
 */
#include "play/items/pickers/SpawnToy.h"

#include "core/helpers/Lookup.h"
#include "play/items/Hand.h"
#include "play/items/QuanlityCountLabel.h"
#include "play/items/pickers/ToyAvailable.h"

namespace wyldra {

void SpawnToy::Spawn() {
  FindOn<ToyAvailable>(PlayObject::kToyPicker)->ActivePopUpChoiceToy();
  const Template& chosen = FindTemplate(toy, toyName->text);
  // An unknown name still closes the picker, but leaves the count, toy and goal as they were.
  if (!chosen) return;
  QuanlityCountLabel::instance->ShowQuanlityFood();
  Destroy(FindByTag(PlayTag::kToy));
  GameObject& camera = FindByName(PlayObject::kCamera);
  Hand::HoldToy(chosen, camera);
  Hand::TeachSwipe();
  Destroy(FindByTag(PlayTag::kGoal));
  if (std::ranges::count(kBallNames, chosen.name) == 0) return;
  // It drops into place from the camera's height.
  const Vec3 placeOfGoal = FindByName(PlayObject::kGoalPlace)->Position();
  // The index is 5, so the list needs at least six entries, or at() throws.
  Instantiate(toy.at(kGoalPosition), WithY(placeOfGoal, camera.Position().y), Euler(0, -90, 0));
}

}  // namespace wyldra
