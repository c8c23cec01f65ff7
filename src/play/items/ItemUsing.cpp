/*
 * Keeps the stored count and its label in step.
 */
#include "play/items/ItemUsing.h"

#include "core/helpers/Labels.h"

namespace wyldra {

void ItemUsing::SetQuanlity(std::string count) {
  quanlity = std::move(count);
  SetText(quanlityText, quanlity);
}

}  // namespace wyldra
