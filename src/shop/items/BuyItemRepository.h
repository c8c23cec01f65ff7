#pragma once

#include <string>

#include "core/requests/RepositoryBase.h"

namespace wyldra {

class NotEnoughPopUp;
class ShopItemInformationManager;

/// Buys one offer: in the hub the one in the detail popup, on whose object it sits; in the catch scene the
/// ring pack.
class BuyItemRepository : public RepositoryBase {
 public:
  static constexpr char urlBuyItem[] = "/Shop/BuyItem";

  void BuyItemButton() { StartRoutine(BuyItem()); }

  void Start() override;

 private:
  Routine BuyItem();
  /// Reports the purchase to analytics, and keeps its query in `parmas`.
  Query Order(const std::string& amount, const std::string& itemId);

  Ref<ShopItemInformationManager> shopItemInformationManager;
  Ref<NotEnoughPopUp> notEnoughPopUp;
  std::string parmas;
};

}  // namespace wyldra
