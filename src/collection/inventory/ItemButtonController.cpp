/*
 * Fills an inventory row and, when it is opened, finds its item again in the current inventory by
 * the id in the row's text, so the popup shows the latest loaded figures.
 */
#include "collection/inventory/ItemButtonController.h"

#include "collection/inventory/ItemInformationManager.h"
#include "core/helpers/SpriteManager.h"
#include "core/player/ItemRepository.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"

namespace wyldra {

void ItemButtonController::Start() {
  itemInformationManager = FindOn<ItemInformationManager>(ItemInformationManager::kPopup);
}

void ItemButtonController::Show(const Items& item) {
  itemId->text = std::to_string(item.id);
  name->text = item.name;
  count->text = std::to_string(item.quality);
  SpriteManager::ShowItem(icon, item.name);
}

void ItemButtonController::OpenItemInformationPopUp() {
  const std::vector<Items>& inventory = ItemRepository::Instance->reponses.data;
  // Searches from the back, so the last of several entries with one id wins. An unreadable id
  // parses to no value and matches nothing; the popup then gets a default Items.
  const auto item =
      std::ranges::find(inventory.rbegin(), inventory.rend(), Culture::ParseInt(itemId->text), &Items::id);
  itemInformationManager->Open(item == inventory.rend() ? Items() : *item);
}

}  // namespace wyldra
