/*
 * Sends one purchase and acts on the answer. BuyItem() takes the offer from the ring pack in the
 * catch scene and from the detail popup elsewhere, and Order() makes the query. A missing reply, a
 * success, a lack of money and any other refusal each take their own way out. In the catch scene a
 * lack of money leads to the coin shop through a scene change.
 */
#include "shop/items/BuyItemRepository.h"

#include "catching/requests/UseRingRepository.h"
#include "catching/rings/RingCount.h"
#include "core/SceneNames.h"
#include "core/analytics/AnalyticsReporter.h"
#include "core/player/GlobalControl.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/replies/ShopReplies.h"
#include "platform/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Text.h"
#include "shop/ServerFigures.h"
#include "shop/items/NotEnoughPopUp.h"
#include "shop/items/NotifyPopupBuyRing.h"
#include "shop/items/ShopItemInformationManager.h"

namespace wyldra {

void BuyItemRepository::Start() {
  shopItemInformationManager = Object().Get<ShopItemInformationManager>();
  notEnoughPopUp = FindOn<NotEnoughPopUp>(NotEnoughPopUp::kObjectName);
}

// The amount goes to analytics alone; the query carries just the id.
Query BuyItemRepository::Order(const std::string& amount, const std::string& itemId) {
  AnalyticsReporter::GetInstant().AnalyticsBuyItems(amount, itemId);
  const Query query = Query(urlBuyItem).Add("itemId", itemId);
  parmas = query.Parameters();
  Log::Info("BuyItemButton" + parmas);
  return query;
}

bool BuyItemRepository::LacksMoney(const BaseReponse& refusal) {
  // The server's words for a wallet that falls short; any other refusal is for the player to read.
  return refusal.desc == "Not enough gold" || refusal.desc == "Not enough diamonds";
}

Routine BuyItemRepository::BuyItem() {
  // Read before the first wait, so the reply is handled for the scene that sent the order.
  const bool inCatchScene = Scenes::ActiveName() == kCatchScene;
  // A copy, so that the rings added after the reply match the pack ordered, even if items is
  // replaced meanwhile.
  const Items ringPack = GlobalControl::Instance->items;
  const Query order = inCatchScene ? Order(std::to_string(ringPack.amount), std::to_string(ringPack.id))
                                   : Order(shopItemInformationManager->itemCount->text,
                                           shopItemInformationManager->itemID->text);

  const auto reply = co_await Get<BuyItemReponses>(order);
  if (!reply) {
    // The purchase may have gone through all the same.
    reply.ReportFailure("error");
    if (claimStatusPopup) claimStatusPopup->OpenPopUp(reply.FailureMessage());
    co_await ShowServerFigures();
    co_return;
  }
  Log::Info(reply.response.text);
  Log::Info(reply->code);
  if (!reply->data.name.empty()) Log::Info(reply->data.name);

  if (reply->IsOk()) {
    StartRoutine(UserInforRepository::Instance->GetUserInfor());
    if (!inCatchScene) co_return;
    RingCount::instants->AddBuyRing(ringPack.amount);
    NotifyPopupBuyRing::instants->OpenBuySuccessPopUp();
    co_return;
  }
  if (!LacksMoney(*reply)) {
    if (claimStatusPopup) claimStatusPopup->OpenPopUp(reply->desc);
    co_return;
  }
  if (inCatchScene) {
    // Unreported, the rings thrown would all be back after the trip.
    const Ref<UseRingRepository> rings = FindByType<UseRingRepository>();
    const bool reported = co_await rings->ReportRings();
    // A failed report keeps the player in the catch scene, with isAmountCoin untouched.
    if (!reported) co_return;
    // Set before the load, because ShopCoinRepository opens the coin shop when it finds the flag,
    // and closing that shop uses it to come back.
    GlobalControl::Instance->isAmountCoin = true;
    Scenes::Load(kLoadingScene);
  }
  if (notEnoughPopUp) notEnoughPopUp->OpenNotEnoughPopUp();
}

}  // namespace wyldra
