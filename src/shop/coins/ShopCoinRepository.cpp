#include "shop/coins/ShopCoinRepository.h"

#include "core/player/GlobalControl.h"
#include "core/popups/ClaimStatusPopup.h"
#include "shop/coins/IAPManager.h"

namespace wyldra {

Routine ShopCoinRepository::GetShopGoldData() {
  // Asked until it comes, so that the coin shop lists what the server offers.
  const ShopCoinReponse reply =
      co_await GetUntilAccepted<ShopCoinReponse>(Query(urlShopCoin), "error", claimStatusPopup);
  reponse = reply;
  onLoaded.Raise();
  if (GlobalControl::Instance->isAmountCoin) IAPManager::instants->OpenIAPcanvas();
}

}  // namespace wyldra
