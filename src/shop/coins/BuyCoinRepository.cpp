#include "shop/coins/BuyCoinRepository.h"

#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "shop/coins/GoldButtonController.h"
#include "shop/coins/PopUpSuccess.h"
#include "shop/items/BuyItemRepository.h"

namespace wyldra {

void BuyCoinRepository::Start() {
  popUpSuccessScripts = FindOn<PopUpSuccess>(PopUpSuccess::kObjectName);
  claimStatusPopup = FindByType<ClaimStatusPopup>();
  buttonController = Object().Get<GoldButtonController>();
}

Routine BuyCoinRepository::BuyCoin() {
  const auto reply = co_await Get<BuyCoinResponse>(Query(urlBuyCoin).Add("coinId", buttonController->goldId));
  if (!reply) {
    // The exchange may have gone through all the same.
    reply.ReportFailure("error");
    if (claimStatusPopup) claimStatusPopup->OpenPopUp(reply.FailureMessage());
    UserInforRepository::Instance->GetUserInformationQuietly();
    co_return;
  }
  response = *reply;
  if (response.IsOk()) {
    popUpSuccessScripts->OpenBuySuccessPopUp();
    // Not as a routine of this entry: closing the shop would end it, and leave the old balances on screen.
    UserInforRepository::Instance->GetUserInformation();
  } else if (BuyItemRepository::LacksMoney(response)) {
    popUpSuccessScripts->OpenBuyFaildPopUp();
  } else {
    // Its own popup speaks of diamonds that fall short, which is not every refusal.
    RawOutcome::TellRefusal("error", response.desc, claimStatusPopup);
  }
}

}  // namespace wyldra
