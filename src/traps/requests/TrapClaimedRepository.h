#pragma once

#include "core/replies/TrapReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

/// Claims a placed trap and reports what it held.
class TrapClaimedRepository : public RepositoryBase {
 public:
  static inline Ref<TrapClaimedRepository> Instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  TrapClaimedResponse response;

  void Awake() override { Instance = this; }
};

}  // namespace wyldra
