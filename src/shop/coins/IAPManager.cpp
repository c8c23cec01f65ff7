/*
 * Opens, closes and fills the coin shop. Each tab change destroys the entries and makes them anew
 * from the reply that ShopCoinRepository holds.
 */
#include "shop/coins/IAPManager.h"

#include <array>
#include <utility>

#include "core/SceneNames.h"
#include "core/helpers/Motion.h"
#include "core/helpers/Tabs.h"
#include "core/player/GlobalControl.h"
#include "core/records/Vocabulary.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/GridLayout.h"
#include "shop/coins/GoldButtonController.h"
#include "shop/coins/ShopCoinRepository.h"

namespace wyldra {

namespace {
// Indexed by CoinTab, so the gold tab, 1, gets 4 columns.
constexpr int kColumnsOfTab[] = {7, 4, 3};
}

void IAPManager::OpenIAPcanvas() {
  Motion::SlideIn(IAPcanvas);
  ShowEntries(kAllTab);
}

void IAPManager::CloseIAPcanvas() {
  // The flag is cleared as it is read, so one refused ring purchase leads back to the catch scene
  // once.
  if (std::exchange(GlobalControl::Instance->isAmountCoin, false)) return Scenes::Load(kCatchScene);
  Motion::SlideOut(IAPcanvas);
  DestroyChildren(parent);
}

void IAPManager::OpenTab(CoinTab tab) {
  ShowEntries(tab);
  content->columns = kColumnsOfTab[tab];
}

void IAPManager::ShowEntries(CoinTab tab) {
  ShowTabMarker(std::array{focusAll, focusgold, focusDiamond}, tab);
  DestroyChildren(parent);
  // The diamond tab stays empty, without even the advert.
  if (tab == kDiamondTab) return;
  Instantiate(adsButton, parent);
  for (const CoinIngame& offer : ShopCoinRepository::Instance->reponse.data) {
    if (offer.payType == kDiamond)
      Instantiate(IAPgoldByDiamondButton, parent).Get<GoldButtonController>()->Show(offer);
  }
}

}  // namespace wyldra
