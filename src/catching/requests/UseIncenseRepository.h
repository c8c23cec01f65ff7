#pragma once

#include "core/replies/PetReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

/// Burns an incense of the inventory and takes the player to the catch scene.
class UseIncenseRepository : public RepositoryBase {
 public:
  static constexpr char urlUseIncense[] = "/Pets/UseIncense";

  Ref<ClaimStatusPopup> claimStatusPopup;
  UseIncenseRespone respone;

  void UseIncense(int itemUserId) { StartRoutine(UseIncenseAPI(itemUserId)); }

 private:
  Routine UseIncenseAPI(int itemUserId);
};

}  // namespace wyldra
