/*
 * Handles adverts and shop offers through the interface, but reads what the player owns from the
 * server, so that a purchase can be checked apart from what the screen shows.
 */
#include "support/ShopSteps.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/player/ItemRepository.h"
#include "desktop/services/ads/AdvertScreen.h"
#include "platform/ui/Text.h"
#include "shop/items/ShopItemButtonController.h"

namespace wyldra::test {

bool IsAdvertShowing() { return static_cast<bool>(FindByType<desktop::AdvertScreen>()); }

void SkipAdvert(TestPlayer& player) {
  if (IsAdvertShowing()) player.Tap("CloseAdvert");
}

void WatchAdvert(TestPlayer& player) {
  player.TapWhenReady("LeaveAdvert");
  player.Wait(1);
}

void OpenOffer(TestPlayer& player, std::string_view name) {
  const auto rows = FindAllByType<ShopItemButtonController>();
  // The row's place among the controllers serves as the index among the buttons of the same name,
  // so both must be listed in the same order.
  const auto row = std::ranges::find(rows, name, [](const auto& each) { return each->shopItemName->text; });
  if (row == rows.end()) throw PlayerError("no offer " + std::string(name) + " in " + player.Describe());
  player.TapWhenReady("OpenShopItemInformationPopUp", static_cast<int>(row - rows.begin()));
  player.Wait(0.5f);
}

void BuyOffer(TestPlayer& player, std::string_view name) {
  OpenOffer(player, name);
  player.Tap("BuyItemButton");
  player.Wait(0.2f);
  player.Tap("CloseShopItemInformationPopUp");
  player.Wait(1);
}

int OwnedOnServer(TestPlayer& player, std::string_view item) {
  const nlohmann::json inventory = player.AskServer(ItemRepository::urlItem);
  for (const nlohmann::json& entry : inventory["data"]) {
    if (entry["name"] == item) return entry["quality"];
  }
  // An item that is missing from the server's list counts as none owned, not as an error.
  return 0;
}

}  // namespace wyldra::test
