#pragma once

#include "core/replies/ShopReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class TrapSceneController;

/// Reads how many traps of each kind the player owns.
class ItemTrapRepository : public RepositoryBase {
 public:
  static inline Ref<ItemTrapRepository> Instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  Ref<TrapSceneController> trapSceneController;
  ItemReponses response;

  void Reload() { StartRoutine(GetItemData()); }
  Routine GetItemData();

  void Awake() override { Instance = this; }
  void Start() override { Reload(); }
};

}  // namespace wyldra
