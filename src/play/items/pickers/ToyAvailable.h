/*
 * Supplies the toy side of the shared picker: Parts names the play items and toy tag as its own,
 * and the food picker as the one to close.
 */
#pragma once

#include "core/records/Vocabulary.h"
#include "play/PlayNames.h"
#include "play/items/pickers/ItemPicker.h"

namespace wyldra {

class Button;

/// The toy picker, on "ToyScroll".
class ToyAvailable : public ItemPicker {
 public:
  /// Opens the picker.
  Ref<Button> toyButtonPhysics;
  Template toyButtonPrefabs, buttonByMoreItem;
  Ref<GameObject> popUpToy, toyContent;

  void ActivePopUpChoiceToy() { Toggle(); }

 private:
  PickerParts Parts() const override {
    // The order must follow PickerParts, because its fields are filled by position.
    return {kItemTypePlay, PlayTag::kToy, PlayTag::kFood,   PlayObject::kFoodPicker,
            popUpToy,      toyContent,    toyButtonPrefabs, buttonByMoreItem};
  }
};

}  // namespace wyldra
