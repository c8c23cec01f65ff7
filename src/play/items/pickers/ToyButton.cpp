/*
 * Adds the two values that a toy row has beyond ItemRow, IQ and item kind, to both filling and
 * choosing.
 */
#include "play/items/pickers/ToyButton.h"

#include "platform/ui/Text.h"
#include "play/items/ItemUsing.h"

namespace wyldra {

void ToyButton::Fill(const Items& item) {
  ItemRow::Fill(item);
  iq->text = std::to_string(item.iQ);
  itemId = std::to_string(item.itemId);
}

void ToyButton::GetDataItem() {
  ItemRow::GetDataItem();
  ItemUsing::instance->itemId = itemId;
}

}  // namespace wyldra
