/*
 * Opens the inventory in two steps: OpenInventoryCanvasInMain only asks for the items, and
 * OpenInventoryCanvas slides the panel in and fills it. Closing also shuts the item popup and
 * destroys the rows.
 */
#include "collection/inventory/InventoryController.h"

#include "collection/inventory/ShowItemByType.h"
#include "core/helpers/Motion.h"
#include "core/player/ItemRepository.h"

namespace wyldra {

void InventoryController::OpenInventoryCanvasInMain() { ItemRepository::Instance->GetInventory(); }

void InventoryController::OpenInventoryCanvas() {
  Motion::SlideIn(inventoryPopUp);
  showItemByType->ShowAll();
}

void InventoryController::CloseInventoryCanvas() {
  Motion::SlideOut(inventoryPopUp);
  Motion::Close(itemInformationPopUp);
  DestroyChildren(showItemByType->itemContent);
}

}  // namespace wyldra
