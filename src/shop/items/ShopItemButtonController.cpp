/*
 * Shows one offer as a row of the item shop, and copies that offer into the detail popup when the
 * row is opened. Show() leaves the id in a label, and GetShopItemInformation() parses it to find
 * the offer again in the reply that ShopItemRepository holds. The rows look up the same popup by
 * name, so each opening has to overwrite what another row left there. The locks on the row and in
 * the popup both follow IsLocked().
 */
#include "shop/items/ShopItemButtonController.h"

#include <algorithm>

#include "core/helpers/Motion.h"
#include "core/helpers/SpriteManager.h"
#include "core/player/UserInforRepository.h"
#include "core/records/Vocabulary.h"
#include "platform/Log.h"
#include "platform/text/Culture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/items/ShopItemInformationManager.h"
#include "shop/items/ShopItemRepository.h"

namespace wyldra {

namespace {

void ShowItemPicture(Image& image, const std::string& itemName) {
  const std::vector<SpriteRef>& sprites = SpriteManager::Instance->shopItemSprites;
  const auto first = std::ranges::find(sprites, itemName, &Sprite::name);
  // Without a sprite of that name the image keeps the one it had.
  if (first != sprites.end()) image.sprite = *first;
}

/// An empty one when the list has none with that id.
Items FindOffer(const std::string& id) {
  const std::vector<Items>& offers = ShopItemRepository::Instance->reponse.data;
  // A label that ParseInt() can't read is looked up as id 0.
  const auto found = std::ranges::find(offers, Culture::ParseInt(id).value_or(0), &Items::id);
  return found == offers.end() ? Items() : *found;
}

}  // namespace

// HideIfEqual0() relies on the plus sign before a zero; -3 keeps the sign that to_string gives it.
std::string ShopItemButtonController::ConvertParamToString(int param) {
  return std::string(param >= 0 ? "+" : "").append(std::to_string(param));
}

void ShopItemButtonController::Start() {
  shopItemPopUpInformation = FindByName(ShopItemInformationManager::kObjectName);
  shopItemInformationManager = shopItemPopUpInformation->Get<ShopItemInformationManager>();
}

void ShopItemButtonController::Show(const Items& offer) {
  shopItemName->text = offer.name;
  shopItemCount->text = std::to_string(offer.amount);
  shopItemId->text = std::to_string(offer.id);
  shopItemPrice->text = Culture::Real(offer.coin);
  coinType->text = offer.coinType;
  // Has to come before the IsLocked() calls below, which compare against it.
  levelUnlock = offer.levelUnLock;
  ShowItemPicture(shopItemIcon, offer.name);
  icon[kGoldIcon]->SetActive(offer.coinType == kGold);
  icon[kDiamondIcon]->SetActive(offer.coinType == kDiamond);
  iconLock->SetActive(IsLocked());
  imgBlock->SetActive(IsLocked());
}

void ShopItemButtonController::OpenShopItemInformationPopUp() {
  Log::Info(shopItemName->text);
  // Goes before ShowCoinType(), which picks the icon from the label filled here.
  GetShopItemInformation();
  Log::Info(shopItemInformationManager->coinType->text);
  shopItemInformationManager->ShowCoinType();
  Motion::Open(shopItemPopUpInformation);
}

void ShopItemButtonController::GetShopItemInformation() {
  const Items offer = FindOffer(shopItemId->text);
  ShopItemInformationManager& popup = *shopItemInformationManager;
  popup.itemName->text = offer.name;
  // Comes from the row's own label, not from the offer found; BuyItem() later passes this text to
  // Order().
  popup.itemCount->text = shopItemCount->text;
  popup.itemStrength->text = ConvertParamToString(offer.power);
  popup.itemSpeed->text = ConvertParamToString(offer.speed);
  popup.itemWeight->text = ConvertParamToString(offer.weight) + " gram";
  popup.itemHeight->text = ConvertParamToString(offer.height) + " mm";
  popup.itemIQ->text = std::to_string(offer.iQ);
  popup.itemPriceBuy->text = Culture::Real(offer.coin);
  popup.itemID->text = ConvertParamToString(offer.id);
  popup.coinType->text = offer.coinType;
  popup.itemHealth->text = ConvertParamToString(offer.health);
  popup.itemEXP->text = ConvertParamToString(offer.experience);
  popup.levelUnlock = offer.levelUnLock;
  popup.levelUnlockText->text = std::to_string(offer.levelUnLock);
  popup.ShowDescription(offer.description);
  ShowItemPicture(popup.itemIcon, offer.name);
  // Reads the text of the stat labels, so they must all be filled by now.
  popup.HideIfEqual0();
  if (IsLocked()) {
    popup.ShowLockItem();
  } else {
    popup.HideLockItem();
  }
}

bool ShopItemButtonController::IsLocked() const {
  // Reaching the level is enough: with levelUnlock 5, a player of level 5 may buy and one of level
  // 4 may not.
  return UserInforRepository::Instance->userInfor->level < levelUnlock;
}

}  // namespace wyldra
