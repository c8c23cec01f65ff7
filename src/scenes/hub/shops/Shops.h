#pragma once

#include "scenes/hub/Hub.h"
#include "scenes/kit/PriceTag.h"

namespace wyldra {
class ShopItemInformationManager;
}

namespace wyldra::scenes {

/// The item shop with its detail popup.
void BuildItemShop(Hub& hub);
/// The coin shop, which is also the gem and gold panel, with the popups that lead to it and from it.
void BuildCoinShop(Hub& hub);
/// Makes the wallet's counters jump and jingle when a balance changes.
void AddWalletJingle(Hub& hub);

// What the shops are made of.

ShopItemInformationManager& BuildOfferPopup(Hub& hub);

/// "×" and a number, on a pill. Returns the number.
Text& BuildAmountBadge(GameObject& parent, const kit::Box& box);
/// Offers take seconds to come after a cold start. A sheet opened before that then shows its chosen tab anew.
void RefillWhenLoaded(Event<>& onLoaded, const kit::Sheet& sheet, std::vector<kit::Tab> tabs);
/// Says why the list is empty, but not while the emptied sheet slides away.
void ExplainWhenEmpty(const kit::Sheet& sheet, GameObject& rows, const std::string& icon,
                      const std::string& key);

}  // namespace wyldra::scenes
