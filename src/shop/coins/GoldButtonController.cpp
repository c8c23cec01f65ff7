/*
 * Fills one gold entry from an offer and passes its click to the BuyCoinRepository on the same
 * object.
 */
#include "shop/coins/GoldButtonController.h"

#include "core/helpers/SpriteManager.h"
#include "core/records/CoinIngame.h"
#include "platform/text/Culture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/coins/BuyCoinRepository.h"

namespace wyldra {

void GoldButtonController::Start() {
  buyCoin = Object().Get<BuyCoinRepository>();
  button->onClick.Add(buyCoin, &BuyCoinRepository::BuyCoinButton);
}

void GoldButtonController::Show(const CoinIngame& offer) {
  // BuyCoin() reads this back for its query, so it must belong to the offer whose price is shown.
  goldId = offer.id;
  goldPrice->text = Culture::Real(offer.price);
  goldCount->text = std::to_string(offer.gold);
  payType = offer.payType;
  ShowSprite(goldIcon, SpriteManager::Instance->moneySprites, offer.icon);
}

}  // namespace wyldra
