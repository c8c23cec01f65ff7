#include "shop/coins/ShopCoinRepository.h"

#include "core/player/GlobalControl.h"
#include "core/popups/ClaimStatusPopup.h"
#include "shop/coins/IAPManager.h"

namespace wyldra {

Routine ShopCoinRepository::GetShopGoldData() {
  // Told once; then asked again quietly, so that the coin shop lists what the server offers.
  Ref<ClaimStatusPopup> tell = claimStatusPopup;
  while (true) {
    const auto reply = co_await Get<ShopCoinReponse>(Query(urlShopCoin));
    if (reply.Accepted("error", tell)) {
      reponse = *reply;
      break;
    }
    tell = {};
    co_await PauseBeforeRetry();
  }
  onLoaded.Raise();
  if (GlobalControl::Instance->isAmountCoin) IAPManager::instants->OpenIAPcanvas();
}

}  // namespace wyldra
