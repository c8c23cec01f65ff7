/*
 * Turns a chosen tab into a marker and a fresh set of rows from the loaded inventory. It sends no
 * request, so the inventory must have been loaded before. GetData alone rebuilds the rows without
 * moving the marker.
 */
#include "collection/inventory/ShowItemByType.h"

#include "collection/inventory/ItemButtonController.h"
#include "core/helpers/Tabs.h"
#include "core/player/ItemRepository.h"
#include "core/records/Vocabulary.h"

namespace wyldra {

void ShowItemByType::ShowAll() { ShowTab(0, std::nullopt); }
void ShowItemByType::ShowFood() { ShowTab(1, kItemTypeFood); }
void ShowItemByType::ShowPlay() { ShowTab(2, kItemTypePlay); }
void ShowItemByType::ShowLearn() { ShowTab(3, kItemTypeCatchPets); }
void ShowItemByType::ShowOther() { ShowTab(4, kItemTypeOther); }

// The tab number is an index into focus; no item type means no filter.
void ShowItemByType::ShowTab(int tab, std::optional<std::string_view> itemType) {
  ShowTabMarker(focus, tab);
  GetData(itemType);
}

void ShowItemByType::GetData(std::optional<std::string_view> itemType) {
  DestroyChildren(itemContent);
  for (const Items& item : ItemRepository::Instance->reponses.data) {
    // Here quality is the number owned, so entries that are used up stay in the inventory data but
    // get no row.
    if (item.quality <= 0 || (itemType && item.itemType != *itemType)) continue;
    Instantiate(itemButton, itemContent).Get<ItemButtonController>()->Show(item);
  }
}

}  // namespace wyldra
