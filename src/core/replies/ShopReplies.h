#pragma once

#include <vector>

#include "core/records/BonusDto.h"
#include "core/records/CoinIngame.h"
#include "core/records/UserInforDto.h"
#include "core/replies/BaseReponse.h"

namespace wyldra {

using BonusAdsRespone = Reply<BonusDto>;
using BuyCoinResponse = Reply<UserInforDto>;
using BuyItemReponses = Reply<Items>;
using ItemReponses = Reply<std::vector<Items>>;
using ShopCoinReponse = Reply<std::vector<CoinIngame>>;
using ShopGetItemListReponse = Reply<std::vector<Items>>;

}  // namespace wyldra
