#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class ShowShopItemByType;

/// Opens and closes the item shop.
class ShopItemManager : public Component {
 public:
  static constexpr char kObjectName[] = "ItemShopCanvas";

  Ref<GameObject> shopItemContent;
  Ref<GameObject> shopItemInformationPopUp;
  /// The tab bar, which also makes the rows.
  Ref<ShowShopItemByType> shopItemType;

  void OpenItemShopCanvas();
  /// Returns to the scene that sent the player here, if one did.
  void CloseItemShopCanvas();
  void ResetGetShopItem();

  void Start() override { itemShopCanvas = FindByName(kObjectName); }

 private:
  Ref<GameObject> itemShopCanvas;
};

}  // namespace wyldra
