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
  const auto reply = co_await Get<ShopGetItemListReponse>(Query(urlShopItem));
  if (!reply.Check("error", claimStatusPopup)) co_return;
  reponse = *reply;
  onLoaded.Raise();

  GlobalControl& global = *GlobalControl::Instance;
  for (const Items& offer : reponse.data) {
    if (offer.id == kRingPackId) global.items = offer;
  }
  if (global.getShopItem || global.isBuyTraps || global.isBuyRing) shopItemManager->OpenItemShopCanvas();
  if (reponse.IsError()) claimStatusPopup->OpenPopUp(kNetworkError);
}

}  // namespace wyldra
