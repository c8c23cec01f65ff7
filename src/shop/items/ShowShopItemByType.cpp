/*
 * Fills the shop's list from the offers that ShopItemRepository holds. Each tab method passes its
 * place in `focus` and its type to ShowTab, which marks the tab and rebuilds the rows; no request
 * is sent here.
 */
#include "shop/items/ShowShopItemByType.h"

#include "core/helpers/Tabs.h"
#include "core/records/Vocabulary.h"
#include "shop/items/ShopItemButtonController.h"
#include "shop/items/ShopItemRepository.h"

namespace wyldra {

void ShowShopItemByType::ShowAll() { ShowTab(0, std::nullopt); }
void ShowShopItemByType::ShowFood() { ShowTab(1, kItemTypeFood); }
void ShowShopItemByType::ShowPlay() { ShowTab(2, kItemTypePlay); }
void ShowShopItemByType::ShowLearn() { ShowTab(3, kItemTypeCatchPets); }
void ShowShopItemByType::ShowOther() { ShowTab(4, kItemTypeOther); }

void ShowShopItemByType::ShowTab(int tab, const std::optional<std::string>& itemType) {
  ShowTabMarker(focus, tab);
  GetData(itemType);
}

void ShowShopItemByType::GetData(const std::optional<std::string>& itemType) {
  DestroyChildren(shopItemContent);
  for (const Items& offer : ShopItemRepository::Instance->reponse.data) {
    // An empty `itemType` lets every offer through; otherwise the type must match exactly,
    // capitals included.
    if (itemType && offer.itemType != *itemType) continue;
    Instantiate(shopItemButton, shopItemContent);
    ShopItemButtonController::Instance->Show(offer);
  }
}

}  // namespace wyldra
