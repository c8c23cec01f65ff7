/*
 * Carries an owned item from the repository's record to the item in use. Fill writes the record
 * into the row's labels, and GetDataItem later copies those texts into ItemUsing, so the labels
 * themselves are the store between the two calls.
 */
#include "play/items/pickers/ItemRow.h"

#include "core/helpers/SpriteManager.h"
#include "platform/ui/Text.h"
#include "play/items/ItemUsing.h"

namespace wyldra {

void ItemRow::Fill(const Items& item) {
  // The id has no label, so the row keeps it.
  id = std::to_string(item.id);
  name->text = item.name;
  count->text = std::to_string(item.quality);
  power->text = std::to_string(item.power);
  speed->text = std::to_string(item.speed);
  wiegh->text = std::to_string(item.weight);
  heigh->text = std::to_string(item.height);
  health->text = std::to_string(item.health);
  exp->text = std::to_string(item.experience);
  SpriteManager::ShowItem(icon, item.name);
}

void ItemRow::GetDataItem() {
  ItemUsing& itemUsing = ItemUsing::instance;
  itemUsing.id = id;
  itemUsing.name = name->text;
  // Goes through the setter so that the count label changes too.
  itemUsing.SetQuanlity(count->text);
  itemUsing.power = power->text;
  itemUsing.speed = speed->text;
  itemUsing.hieght = heigh->text;
  itemUsing.wiegh = wiegh->text;
  itemUsing.health = health->text;
  itemUsing.exp = exp->text;
  itemUsing.iq = iq->text;
}

}  // namespace wyldra
