#pragma once

#include "play/PlayNames.h"
#include "play/items/pickers/ItemRow.h"

namespace wyldra {

/// A row of the food picker. Its IQ label keeps the template's text.
class FoodButton : public ItemRow {
 public:
  void DestroyFood() { Destroy(FindByTag(PlayTag::kFood)); }
};

}  // namespace wyldra
