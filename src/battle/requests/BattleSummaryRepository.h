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
  /// The last totals that the server gave. A failure is told once, and the totals asked for again until they
  /// come; a refusal leaves them as they were.
  std::optional<BattleSummaryResponse> response;

  void BattleSumary() { StartRoutine(BattleSummaryAPI()); }
  Routine BattleSummaryAPI();

  void Awake() override { Instance = this; }
  void Start() override { BattleSumary(); }
};

}  // namespace wyldra
