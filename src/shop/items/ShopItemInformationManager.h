#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

class Button;
class Image;
class LocalizedText;
class Text;

/// The item shop's detail popup, which a row fills.
class ShopItemInformationManager : public Component {
 public:
  static constexpr char kObjectName[] = "ShopItemInformationPopUp";

  Ref<GameObject> shopItemInformationPopUp;
  Ref<Text> itemName, itemCount, itemPriceBuy, coinType, levelUnlockText, description;
  /// "+" and the offer's id, which the purchase sends as it stands.
  Ref<Text> itemID;
  Ref<Text> itemStrength, itemSpeed, itemHeight, itemWeight, itemHealth, itemEXP, itemIQ;
  /// The rows of the first six of those, in that order.
  std::array<Ref<GameObject>, 6> statsItem;
  Ref<Image> itemIcon;
  Ref<GameObject> DescriptionText, iconGem, iconGold, imgBlock;
  Ref<Button> buttonBuy;
  Ref<LocalizedText> localizeEvent;
  int levelUnlock = 0;

  void CloseShopItemInformationPopUp();
  void DescriptionSetActive(bool status);
  void ShowDescription(const std::string& text);
  void ShowCoinType();
  void HideIfEqual0();
  void ShowLockItem() { SetLocked(true); }
  void HideLockItem() { SetLocked(false); }

  void Start() override;

 private:
  void SetLocked(bool locked);

  Ref<Image> imgButtonBuy;
};

}  // namespace wyldra
