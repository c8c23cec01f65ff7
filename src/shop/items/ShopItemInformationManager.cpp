/*
 * Works the detail popup once a row has filled its labels. The currency icon and the hiding of
 * zero stats are decided from the label texts, so those have to be set first. A locked item keeps
 * its details on show and loses only the use of the buy button.
 */
#include "shop/items/ShopItemInformationManager.h"

#include "core/helpers/Labels.h"
#include "core/helpers/Motion.h"
#include "core/records/Vocabulary.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wyldra {

namespace {

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
constexpr Color kNoTint{1, 1, 1, 1};

}  // namespace

void ShopItemInformationManager::Start() {
  Motion::Hide(shopItemInformationPopUp);
  // Kept for SetLocked(), which tints the button through it.
  imgButtonBuy = buttonBuy->Object().Get<Image>();
}

void ShopItemInformationManager::CloseShopItemInformationPopUp() { Motion::Close(shopItemInformationPopUp); }

void ShopItemInformationManager::DescriptionSetActive(bool status) { DescriptionText->SetActive(status); }

void ShopItemInformationManager::ShowDescription(const std::string& text) {
  DescriptionSetActive(!text.empty());
  // Text with an entry in the table is treated as a key to localize; other text is shown as it
  // stands.
  if (Localization::HasEntry(kGuiMain, text)) {
    ShowLocalized(description, localizeEvent, text);
  } else {
    ShowPlain(description, localizeEvent, text);
  }
}

void ShopItemInformationManager::ShowCoinType() {
  // Any other currency leaves both icons as they were.
  if (coinType->text != kGold && coinType->text != kDiamond) return;
  iconGold->SetActive(coinType->text == kGold);
  iconGem->SetActive(coinType->text == kDiamond);
}

void ShopItemInformationManager::HideIfEqual0() {
  // The index pairs this order with statsItem: "+0 gram" hides the fourth row, "+10 gram" shows
  // it.
  const std::array values{itemStrength, itemSpeed, itemHeight, itemWeight, itemHealth, itemEXP};
  for (std::size_t stat = 0; stat < values.size(); ++stat) {
    // No number but zero itself begins like this, whatever unit follows.
    statsItem[stat]->SetActive(!values[stat]->text.starts_with("+0"));
  }
}

void ShopItemInformationManager::SetLocked(bool locked) {
  imgBlock->SetActive(locked);
  buttonBuy->SetEnabled(!locked);
  imgButtonBuy->color = locked ? kLockedTint : kNoTint;
}

}  // namespace wyldra
