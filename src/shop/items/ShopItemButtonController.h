#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

class Image;
class ShopItemInformationManager;
class Text;
struct Items;

/// One offer in the item shop's list.
class ShopItemButtonController : public Component {
 public:
  enum CurrencyIcon { kDiamondIcon, kGoldIcon };

  /// The row made last.
  static inline Ref<ShopItemButtonController> Instance;

  /// With its sign; 0 is "+0".
  static std::string ConvertParamToString(int param);

  Ref<Text> shopItemId, shopItemName, shopItemCount, shopItemPrice, coinType;
  Ref<Image> shopItemIcon;
  Ref<GameObject> iconLock, imgBlock;
  std::array<Ref<GameObject>, 2> icon;
  int levelUnlock = 0;

  void Show(const Items& offer);
  void OpenShopItemInformationPopUp();
  /// Fills the detail popup from the offer whose id this row holds.
  void GetShopItemInformation();

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  bool IsLocked() const;

  Ref<GameObject> shopItemPopUpInformation;
  Ref<ShopItemInformationManager> shopItemInformationManager;
};

}  // namespace wyldra
