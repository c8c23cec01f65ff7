#pragma once

#include "core/Features.h"
#include "core/replies/ShopReplies.h"
#include "core/requests/NewestReply.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

/// Holds the inventory. It loads when it starts, except in the hub, where each load opens the inventory
/// panel.
class ItemRepository : public RepositoryBase {
 public:
  static constexpr char urlItem[] = "/Inventory/GetItemList";
  static inline Ref<ItemRepository> Instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  /// In the hub only.
  Ref<InventoryPanel> inventoryController;
  /// In the catch scene only.
  Ref<RingCounter> ringCount;
  /// The last reply, whatever its code.
  ItemReponses reponses;

  void GetInventory() { StartRoutine(GetItemData()); }
  Routine GetItemData();

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  NewestReply reloads;
};

}  // namespace wyldra
