/*
 * Moves the tab marker of the gem and gold panel and clears out its gold entries by their tag.
 */
#include "shop/coins/DiamondGoldShowByType.h"

#include <array>

#include "core/helpers/Tabs.h"

namespace wyldra {

void DiamondGoldShowByType::RemoveGoldEntries(GameObject& container) {
  for (GameObject* child : container.Children()) {
    if (child->tag == kGoldTag) Destroy(child);
  }
}

void DiamondGoldShowByType::Highlight(CoinTab tab) {
  // The array follows the order of CoinTab, so kGoldTab, which is 1, marks focusGold.
  ShowTabMarker(std::array{focusAll, focusGold, focusDiamon}, tab);
}

void DiamondGoldShowByType::ShowTab(CoinTab tab) {
  Highlight(tab);
  RemoveGoldEntries(shopGoldContent);
}

}  // namespace wyldra
