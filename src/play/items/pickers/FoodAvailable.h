/*
 * Supplies the food side of the shared picker: Parts hands ItemPicker the tags, names and scene
 * objects that Open and Close work on.
 */
#pragma once

#include "core/records/Vocabulary.h"
#include "play/PlayNames.h"
#include "play/items/pickers/ItemPicker.h"

namespace wyldra {

class Button;

/// The food picker, on "FoodScroll".
class FoodAvailable : public ItemPicker {
 public:
  /// Opens the picker.
  Ref<Button> foodButtonPhysics;
  Template foodButton, buttonGoToShop;
  Ref<GameObject> popUpFood, foodConent;

  void ActivePopUpChoiceFood() { Toggle(); }

 private:
  PickerParts Parts() const override {
    // Filled by position. The first four are all plain strings, so swapping two would still
    // compile.
    return {kItemTypeFood, PlayTag::kFood, PlayTag::kToy, PlayObject::kToyPicker,
            popUpFood,     foodConent,     foodButton,    buttonGoToShop};
  }
};

}  // namespace wyldra
