#pragma once

#include "core/replies/TrapReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

/// Reports a trap that has landed.
class TrappingRepository : public RepositoryBase {
 public:
  static inline Ref<TrappingRepository> Instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  TrappingResponse response;

  /// Gives the trap the server's record, or takes it back when the server refuses it or does not answer.
  Routine TrappingPet(Ref<GameObject> trap, int itemId, float posX, float posY, float posZ);

  void Awake() override { Instance = this; }

 private:
  /// Off the field and back in hand.
  void TakeBack(GameObject& trap);
  bool IsStanding(int logTrapId);
};

}  // namespace wyldra
