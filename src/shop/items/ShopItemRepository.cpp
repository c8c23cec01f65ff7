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
  // Told once; then asked again quietly, so that the shop lists what the server sells.
  Ref<ClaimStatusPopup> tell = claimStatusPopup;
  while (true) {
    const auto reply = co_await Get<ShopGetItemListReponse>(Query(urlShopItem));
    if (reply.Accepted("error", tell)) {
      reponse = *reply;
      break;
    }
    tell = {};
    co_await PauseBeforeRetry();
  }
  onLoaded.Raise();

  GlobalControl& global = *GlobalControl::Instance;
  for (const Items& offer : reponse.data) {
    if (offer.id == kRingPackId) global.items = offer;
  }
  if (global.getShopItem || global.isBuyTraps || global.isBuyRing) shopItemManager->OpenItemShopCanvas();
}

}  // namespace wyldra
