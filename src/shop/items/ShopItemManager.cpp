/*
 * Opens the item shop with every offer listed, and closes it either into the scene that sent the
 * player or by sliding it out.
 */
#include "shop/items/ShopItemManager.h"

#include <utility>

#include "core/SceneNames.h"
#include "core/helpers/Motion.h"
#include "core/player/GlobalControl.h"
#include "platform/scene/Scenes.h"
#include "shop/items/ShowShopItemByType.h"

namespace wyldra {

namespace {

/// The first flag that is set wins.
constexpr std::pair<bool GlobalControl::*, const char*> kWaysBack[] = {
    {&GlobalControl::isPlaying, kPlayScene},
    {&GlobalControl::isBuyTraps, kTrapScene},
    {&GlobalControl::isBuyRing, kCatchScene},
};

}  // namespace

void ShopItemManager::OpenItemShopCanvas() {
  // ShopItemRepository opens the shop when it finds this flag set, so opening uses it up.
  ResetGetShopItem();
  Motion::SlideIn(itemShopCanvas);
  shopItemType->ShowAll();
}

void ShopItemManager::CloseItemShopCanvas() {
  GlobalControl& global = *GlobalControl::Instance;
  for (const auto& [flag, scene] : kWaysBack) {
    // The flag is cleared as it is read, so a later closing doesn't load that scene again.
    if (std::exchange(global.*flag, false)) return Scenes::Load(scene);
  }
  Motion::SlideOut(itemShopCanvas);
  Motion::Close(shopItemInformationPopUp);
  DestroyChildren(shopItemContent);
}

void ShopItemManager::ResetGetShopItem() { GlobalControl::Instance->getShopItem = false; }

}  // namespace wyldra
