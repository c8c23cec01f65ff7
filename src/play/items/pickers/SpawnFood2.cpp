/*
 * Swaps whatever food is out for the one named on the tapped row, then shows how to swipe it.
 */
#include "play/items/pickers/SpawnFood2.h"

#include "core/helpers/Lookup.h"
#include "play/items/Hand.h"
#include "play/items/QuanlityCountLabel.h"
#include "play/items/pickers/FoodAvailable.h"

namespace wyldra {

void SpawnFood2::SpawnFood() {
  QuanlityCountLabel::instance->ShowQuanlityFood();
  // This toggles, so it closes the picker only because the picker is open when a row is tapped.
  FindOn<FoodAvailable>(PlayObject::kFoodPicker)->ActivePopUpChoiceFood();
  Destroy(FindByTag(PlayTag::kGoal));
  DestroyAllTagged(PlayTag::kFood);
  const Template& chosen = FindTemplate(food, foodName->text);
  if (!chosen) return;
  Hand::HoldFood(chosen, FindByName(PlayObject::kCamera));
  Hand::TeachSwipe();
}

}  // namespace wyldra
