#pragma once

#include "core/replies/ShopReplies.h"
#include "core/requests/RepositoryBase.h"
#include "platform/scene/Event.h"

namespace wyldra {

class ShopItemManager;

/// Loads the item shop's offers, and opens the shop for a player who was sent to it.
class ShopItemRepository : public RepositoryBase {
 public:
  static constexpr char urlShopItem[] = "/Shop/GetItemList";
  /// The offer that the catch scene sells by itself.
  static constexpr int kRingPackId = 1;
  static inline Ref<ShopItemRepository> Instance;

  ShopGetItemListReponse reponse;
  Ref<ClaimStatusPopup> claimStatusPopup;
  /// Raised when `reponse` has arrived.
  Event<> onLoaded;

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  Routine GetShopItemData();

  Ref<ShopItemManager> shopItemManager;
};

}  // namespace wyldra
