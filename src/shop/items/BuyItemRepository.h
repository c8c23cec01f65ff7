#pragma once

#include <string>

#include "core/replies/BaseReponse.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class NotEnoughPopUp;
class ShopItemInformationManager;

/// Buys one offer: in the hub the one in the detail popup, on whose object it sits; in the catch scene the
/// ring pack.
class BuyItemRepository : public RepositoryBase {
 public:
  static constexpr char urlBuyItem[] = "/Shop/BuyItem";

  /// Tells of a refusal that is not for want of gold or diamonds, and of a reply that never came.
  Ref<ClaimStatusPopup> claimStatusPopup;

  void BuyItemButton() { StartRoutine(BuyItem()); }
  /// Whether the server refused for want of gold or diamonds, which the currency shops can mend.
  static bool LacksMoney(const BaseReponse& refusal);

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
