#include "shop/coins/ShopCoinRepository.h"

#include "core/player/GlobalControl.h"
#include "core/popups/ClaimStatusPopup.h"
#include "shop/coins/IAPManager.h"

namespace wyldra {

Routine ShopCoinRepository::GetShopGoldData() {
  const auto reply = co_await Get<ShopCoinReponse>(Query(urlShopCoin));
  if (!reply.Check("error", claimStatusPopup)) co_return;
  reponse = *reply;
  onLoaded.Raise();
  if (GlobalControl::Instance->isAmountCoin) IAPManager::instants->OpenIAPcanvas();
  if (reponse.IsError()) claimStatusPopup->OpenPopUp(kNetworkError);
}

}  // namespace wyldra
