/*
 * Shows what the player holds and what is for sale, and carries out purchases. Items are sold for
 * the currency their offer names, coins for diamonds. Inventory records carry the id of a stack,
 * while shop records and BuyItem work with the id of the item itself, so the two must not be
 * mixed.
 */
#include "server/api/Endpoints.h"
#include "server/api/Records.h"
#include "server/common/Refusal.h"

namespace wyldra::server::endpoints {

Json GetInventory(Call& call) {
  return records::ListOf(call.player.items.Stacks(), [](const Inventory::Stack& stack) {
    Json record = records::Offer(stack.item);
    record["id"] = stack.id;
    // The key is "quality", but the value is how many the stack holds.
    record["quality"] = stack.quantity;
    // So that a client whose incense reply was lost can still tell how long the one it burnt lasts.
    if (stack.item.burnSeconds > 0) record["durationForIncense"] = stack.item.burnSeconds;
    return record;
  });
}

Json GetShopItems(Call& call) {
  Json offers = Json::array();
  for (const Item& item : call.world.items) {
    // An item without an offer exists in the world but is not for sale; BuyItem applies the same
    // test before it reads the offer.
    if (item.offer) offers.push_back(records::Offer(item));
  }
  return offers;
}

Json BuyItem(Call& call) {
  const Item* item = FindBy(call.world.items, &Item::id, call.query.Integer("itemId"));
  if (item == nullptr || !item->offer) throw Refusal("The shop does not sell this item");
  const Item::Offer& offer = *item->offer;
  if (call.player.Account().Integer("level") < offer.level) {
    throw Refusal("This item unlocks at level " + std::to_string(offer.level));
  }
  // Payment comes first, so a payment that throws ends the purchase before anything is handed
  // over.
  call.player.Pay(offer.currency, offer.price);
  call.player.items.Add(item->name, offer.amount);
  return records::Offer(*item);
}

Json GetPackageCoinList(Call& call) {
  return records::ListOf(call.world.coinOffers, [](const CoinOffer& offer) {
    return Json{{"id", offer.id},
                {"position", offer.id},
                {"icon", offer.icon},
                {"gold", offer.gold},
                {"price", offer.diamonds},
                {"type", NameOf(Currency::Gold)},
                {"payType", NameOf(Currency::Diamond)}};
  });
}

Json BuyCoin(Call& call) {
  const CoinOffer* offer = FindBy(call.world.coinOffers, &CoinOffer::id, call.query.Integer("coinId"));
  if (offer == nullptr) throw Refusal("The shop has no such offer");
  call.player.Pay(Currency::Diamond, offer->diamonds);
  call.player.Grant({.gold = offer->gold});
  return records::UserInfor(call.world, call.player);
}

}  // namespace wyldra::server::endpoints
