/*
 * Loads the item shop's offers, keeps the ring pack for the catch scene, and opens the shop if a
 * flag asks for it.
 */
#include "shop/items/ShopItemRepository.h"

#include "core/player/GlobalControl.h"
#include "core/popups/ClaimStatusPopup.h"
#include "shop/items/ShopItemManager.h"

namespace wyldra {

void ShopItemRepository::Start() {
  shopItemManager = FindOn<ShopItemManager>(ShopItemManager::kObjectName);
  StartRoutine(GetShopItemData());
}

Routine ShopItemRepository::GetShopItemData() {
  // Asked until it comes, so that the shop lists what the server sells.
  const ShopGetItemListReponse reply =
      co_await GetUntilAccepted<ShopGetItemListReponse>(Query(urlShopItem), "error", claimStatusPopup);
  // Stored before the event and the opening, since rows look up their offers here.
  reponse = reply;
  onLoaded.Raise();

  GlobalControl& global = *GlobalControl::Instance;
  for (const Items& offer : reponse.data) {
    // If the list lacks this id, the pack held before stays.
    if (offer.id == kRingPackId) global.items = offer;
  }
  if (global.getShopItem || global.isBuyTraps || global.isBuyRing) shopItemManager->OpenItemShopCanvas();
}

}  // namespace wyldra
