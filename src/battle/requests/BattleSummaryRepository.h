#pragma once

#include <optional>

#include "core/replies/BattleReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

/// Holds the player's battle totals, and loads them when it starts.
class BattleSummaryRepository : public RepositoryBase {
 public:
  static inline Ref<BattleSummaryRepository> Instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  /// The last reply, whatever its code.
  std::optional<BattleSummaryResponse> response;

  void BattleSumary() { StartRoutine(BattleSummaryAPI()); }
  Routine BattleSummaryAPI();

  void Awake() override { Instance = this; }
  void Start() override { BattleSumary(); }
};

}  // namespace wyldra
