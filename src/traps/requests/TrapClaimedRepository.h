#pragma once

#include "core/replies/TrapReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class PlaceTrapUIManager;

/// Claims a placed trap and reports what it held.
class TrapClaimedRepository : public RepositoryBase {
 public:
  static inline Ref<TrapClaimedRepository> Instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  TrapClaimedResponse response;

  /// However it ends, the dummy popup is hidden, or a result popup opens that hides it in closing.
  Routine ClaimedTrap(int logTrapId, bool claimByDiamond);

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  void ShowRefusal(int logTrapId);
  /// The claimed trap, if it is still there, stands again.
  void GiveBack(int logTrapId);
  void ShowResult();

  Ref<PlaceTrapUIManager> placeTrapUI;
};

}  // namespace wyldra
